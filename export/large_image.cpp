// The pixels in a block aligned to the huge-page size and marked for huge pages; the image
// frees the block when its last copy goes.
#include "export/large_image.h"

#include <sys/mman.h>

#include <cstdlib>

namespace {

constexpr std::size_t hugePage = std::size_t(2) << 20;

void freePixels(void* pixels) { std::free(pixels); }

}  // namespace

QImage largeImage(QSize size, QImage::Format format) {
  const int depth = int(QImage::toPixelFormat(format).bitsPerPixel());
  if (size.isEmpty() || depth <= 0) return QImage(size, format);
  // Rows start on 32-bit boundaries, as in an image Qt allocates itself.
  const std::size_t rowBytes = (std::size_t(size.width()) * std::size_t(depth) + 31) / 32 * 4;
  const std::size_t bytes = rowBytes * std::size_t(size.height());
  void* pixels = nullptr;
  if (::posix_memalign(&pixels, hugePage, bytes) != 0) return QImage(size, format);
  // A hint: without huge pages all still works. The part past the last whole huge page
  // stays in small pages, so no more memory is cleared than the pixels take.
  ::madvise(pixels, bytes, MADV_HUGEPAGE);
  return QImage(static_cast<uchar*>(pixels), size.width(), size.height(), qsizetype(rowBytes),
                format, freePixels, pixels);
}
