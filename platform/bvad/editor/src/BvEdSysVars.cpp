// The editor's system variables that follow the working database and the current view.
#include <bvad/BvEdSysVars.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvEdView.h>
#include <bvad/BvUtf8.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <map>
#include <string_view>

namespace {

constexpr wchar_t kUntitledDrawingName[] = L"Drawing1.dwg";
constexpr int kPaperSpaceViewport = 1;
constexpr int kModelSpaceViewport = 2;

BvString workingFileName() {
  const BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  BvString fileName;
  if (database == nullptr || database->getFilename(fileName) != Bvad::eOk)
    return {};
  return fileName;
}

// The absolute form of the working drawing's file, or of the untitled name in the current folder.
std::filesystem::path workingFilePath() {
  const BvString fileName = workingFileName();
  std::error_code error;
  const std::filesystem::path path(bvToUtf8(fileName.empty() ? kUntitledDrawingName : fileName));
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute;
}

bool modelLayoutIsCurrent() {
  const BvDbLayoutManager* layouts = bvdbHostApplicationServices()->layoutManager();
  return layouts == nullptr || layouts->findActiveLayout(false).empty();
}

void setInt16(BvResbuf& result, int value) {
  result.type = BvResbufType::kInt16;
  result.int16 = static_cast<std::int16_t>(value);
}

void setString(BvResbuf& result, const BvString& value) {
  result.type = BvResbufType::kString;
  result.string = value;
}

void dwgTitled(BvResbuf& result) { setInt16(result, workingFileName().empty() ? 0 : 1); }

void dwgPrefix(BvResbuf& result) {
  const std::string folder = workingFilePath().parent_path().string();
  setString(result, bvFromUtf8(folder.empty() || folder.back() == '/' ? folder : folder + "/"));
}

void dwgName(BvResbuf& result) {
  setString(result, bvFromUtf8(workingFilePath().filename().string()));
}

void tileMode(BvResbuf& result) { setInt16(result, modelLayoutIsCurrent() ? 1 : 0); }

// In a layout the paper space is viewport 1 unless the view has entered a floating viewport.
void cvport(BvResbuf& result) {
  if (modelLayoutIsCurrent()) {
    setInt16(result, kModelSpaceViewport);
    return;
  }
  const int viewport = BvEdView::current().cvport();
  setInt16(result, viewport >= kModelSpaceViewport ? viewport : kPaperSpaceViewport);
}

struct CaseInsensitiveLess {
  bool operator()(std::wstring_view a, std::wstring_view b) const {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](wchar_t x, wchar_t y) { return std::towupper(x) < std::towupper(y); });
  }
};

using VariableReader = void (*)(BvResbuf&);

const std::map<std::wstring_view, VariableReader, CaseInsensitiveLess>& variables() {
  static const std::map<std::wstring_view, VariableReader, CaseInsensitiveLess> table = {
      {L"DWGTITLED", dwgTitled}, {L"DWGPREFIX", dwgPrefix}, {L"DWGNAME", dwgName},
      {L"TILEMODE", tileMode},   {L"CVPORT", cvport},
  };
  return table;
}

}  // namespace

int bvedGetVar(const wchar_t* name, BvResbuf* result) {
  if (name == nullptr || result == nullptr)
    return RTERROR;
  const auto entry = variables().find(name);
  if (entry == variables().end())
    return RTERROR;
  *result = BvResbuf();
  entry->second(*result);
  return RTNORM;
}
