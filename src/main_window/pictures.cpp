#include "main_window/pictures.h"

#include <wincodec.h>
#include <wrl/client.h>

#include "platform/com_apartment.h"

namespace quillory {
namespace {

using Microsoft::WRL::ComPtr;

// On success *bits points at the pixels, which belong to the bitmap and go when it is freed.
OwnedBitmap BlankBitmap(int width, int height, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down, as WIC copies rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return OwnedBitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0));
}

// A memory DC with a bitmap selected into it, undone in reverse order.
class BitmapDc {
 public:
  explicit BitmapDc(HBITMAP bitmap) : dc_(CreateCompatibleDC(nullptr)), previous_(SelectObject(dc_, bitmap)) {}
  ~BitmapDc() {
    // A bitmap cannot be deleted while it is selected into a DC, so it is taken out first.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  BitmapDc(const BitmapDc&) = delete;
  BitmapDc& operator=(const BitmapDc&) = delete;
  HDC get() const { return dc_; }

 private:
  // Must stay declared before previous_, whose initialiser uses it.
  HDC dc_;
  HGDIOBJ previous_;
};

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  return {info.bmWidth, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight};
}

}  // namespace

OwnedBitmap DecodePicture(std::span<const std::byte> bytes, SIZE size) {
  ComApartment com;
  ComPtr<IWICImagingFactory> factory;
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  ComPtr<IWICBitmapScaler> scaler;
  ComPtr<IWICFormatConverter> converter;
  UINT width = 0, height = 0;
  // WIC only reads the buffer, although its signature takes it as writable.
  auto* data = const_cast<BYTE*>(reinterpret_cast<const BYTE*>(bytes.data()));
  if (bytes.empty() ||
      FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) ||
      FAILED(factory->CreateStream(&stream)) ||
      FAILED(stream->InitializeFromMemory(data, static_cast<DWORD>(bytes.size()))) ||
      FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
      FAILED(decoder->GetFrame(0, &frame)))
    return nullptr;
  // Scaled ahead of the conversion, so that only the pixels drawn are converted (and, where the
  // decoder can, decoded at a reduced size), instead of stretching the whole picture afterwards.
  IWICBitmapSource* source = frame.Get();
  if (size.cx > 0 && size.cy > 0) {
    if (FAILED(factory->CreateBitmapScaler(&scaler)) ||
        FAILED(scaler->Initialize(frame.Get(), static_cast<UINT>(size.cx), static_cast<UINT>(size.cy),
                                  WICBitmapInterpolationModeFant)))
      return nullptr;
    source = scaler.Get();
  }
  if (FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(source, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom)) ||
      FAILED(converter->GetSize(&width, &height)))
    return nullptr;
  void* bits = nullptr;
  OwnedBitmap bitmap = BlankBitmap(static_cast<int>(width), static_cast<int>(height), &bits);
  if (!bitmap) return nullptr;
  const UINT stride = width * 4;
  if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) return nullptr;
  return bitmap;
}

void DrawStretched(HDC target, const RECT& into, HBITMAP bitmap) {
  if (!bitmap) return;
  const SIZE size = BitmapSize(bitmap);
  BitmapDc source(bitmap);
  const int width = into.right - into.left, height = into.bottom - into.top;
  if (width == size.cx && height == size.cy) {
    BitBlt(target, into.left, into.top, width, height, source.get(), 0, 0, SRCCOPY);
    return;
  }
  // The stretch mode and the brush origin are put back afterwards, so the caller's DC is left as
  // it was.
  const int previousMode = SetStretchBltMode(target, HALFTONE);
  POINT previousOrigin;
  SetBrushOrgEx(target, 0, 0, &previousOrigin);  // HALFTONE asks for it
  StretchBlt(target, into.left, into.top, width, height, source.get(), 0, 0, size.cx, size.cy, SRCCOPY);
  SetBrushOrgEx(target, previousOrigin.x, previousOrigin.y, nullptr);
  SetStretchBltMode(target, previousMode);
}

}  // namespace quillory
