// The lines the module prints while it prepares a drawing's note environment, as the user reads
// them: the tests compare output with these, not with the module's own constants.
#pragma once

#include <string>

inline const std::string kInitialising = "\n주석 환경 초기화중...";
inline const std::string kCreatingStyle = "\n주석 문자 스타일 생성중...";
inline const std::string kAdjustingStyle = "\n주석 파일 스타일 수정";
inline const std::string kCreatingLayer = "\n주석 도면층 스타일 생성";
inline const std::string kReady = "\n초기화는 주석 환경에서 수행됩니다.";
