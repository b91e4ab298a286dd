// The message-filter state shared with the kernel.
#include <noteobject/MsgCallbackData.h>

QXNoteMsgCallbackData g_stuMsgCallbackData;
