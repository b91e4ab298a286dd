// Decoding an image scaled to what it is shown at, with Qt's allocation limit raised for the
// formats that are decoded whole first.
#include <dialogs/ReadImageToFit.h>

#include <QImageReader>
#include <QString>

namespace {

// Enough for a 64 megapixel image decoded whole (4 bytes a pixel), and bounded, so that a
// broken or hostile file cannot make the viewer allocate without end.
constexpr int kDecodeLimitMegabytes = 256;

// Qt's allocation limit raised for one read, then set back.
class AllocationLimitScope {
public:
  explicit AllocationLimitScope(int megabytes) : previous_(QImageReader::allocationLimit()) {
    QImageReader::setAllocationLimit(megabytes);
  }
  ~AllocationLimitScope() { QImageReader::setAllocationLimit(previous_); }
  AllocationLimitScope(const AllocationLimitScope&) = delete;
  AllocationLimitScope& operator=(const AllocationLimitScope&) = delete;

private:
  int previous_;
};

}  // namespace

std::optional<QImage> ReadImageToFit(const BvString& path, int width, int height) {
  if (width <= 0 || height <= 0)
    return std::nullopt;
  QImageReader reader(QString::fromStdWString(path));
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > width || size.height() > height))
    reader.setScaledSize(size.scaled(width, height, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
  const AllocationLimitScope limit(kDecodeLimitMegabytes);
  QImage image = reader.read();
  if (image.isNull())
    return std::nullopt;
  return image;
}
