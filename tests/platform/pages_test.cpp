// Faulting pages in and handing them back changes no byte that is read.
#include "platform/pages.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QResource>

namespace {

TEST(Pages, FaultingInAPictureKeepsItsPixelsAndItsSharing) {
  QImage picture(1024, 512, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y, x ^ y));
  // A plain QImage copy shares the pixel buffer, while copy() makes its own. The first shows by
  // its address that the picture did not detach, the second that no pixel changed.
  const QImage shared = picture;
  const QImage copy = picture.copy();
  FaultInPixels(picture);
  EXPECT_EQ(picture.constBits(), shared.constBits());
  EXPECT_EQ(picture, copy);
}

TEST(Pages, ProgramBytesHandedBackReadTheSameAfter) {
  const QResource resource(":/pictures/3x/Tlo.jpg");
  ASSERT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
  ASSERT_GT(resource.size(), 64 * 1024);
  // This constructor copies the bytes, so they outlive the release; fromRawData below only wraps
  // the resource's memory and so reads it again.
  const QByteArray before(reinterpret_cast<const char*>(resource.data()), resource.size());
  ReleaseProgramPages(resource.data(), resource.size());
  EXPECT_EQ(
      QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()),
      before);
}

}  // namespace
