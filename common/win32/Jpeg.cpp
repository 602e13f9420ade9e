// Windows decodes the pictures with its own codecs (WIC), so the programs
// carry no JPEG library.
#include "common/Jpeg.h"

#include <windows.h>
// (after windows.h, which they need)
#include <objbase.h>
#include <wincodec.h>

namespace s9 {
namespace {

// Owns one COM reference and releases it on every return path. Copying is forbidden because two
// holders would release the same reference twice.
template <typename T>
class Com {
 public:
  Com() = default;
  ~Com() {
    if (p_) p_->Release();
  }
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  // For calls that store a new pointer: it does not release an earlier one, so pass it only from
  // an empty holder.
  T** out() { return &p_; }
  T* operator->() const { return p_; }
  T* get() const { return p_; }

 private:
  T* p_ = nullptr;
};

// COM stays initialised for the thread once a picture has been decoded.
bool EnsureCom() {
  // Runs once per thread, and a failure is remembered as well.
  static thread_local bool ready = [] {
    HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // The changed-mode error means COM already runs on this thread under another threading model,
    // which is enough here.
    return SUCCEEDED(hr) || hr == RPC_E_CHANGED_MODE;
  }();
  return ready;
}

}  // namespace

// Chains stream, decoder, first frame and converter, then copies the pixels out; a failure at any
// stage gives nullopt.
std::optional<ui::Picture> DecodeJpeg(ConstByteSpan jpeg) {
  // WIC would take other formats too; only a JPEG is one.
  if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8 || jpeg.size() > 0x7FFFFFFF)
    return std::nullopt;
  if (!EnsureCom()) return std::nullopt;
  Com<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out()))))
    return std::nullopt;
  // The stream reads the caller's bytes in place, so they must stay valid until CopyPixels is
  // done.
  Com<IWICStream> stream;
  if (FAILED(factory->CreateStream(stream.out())) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(jpeg.data()),
                                          static_cast<DWORD>(jpeg.size()))))
    return std::nullopt;
  Com<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoderFromStream(stream.get(), &GUID_ContainerFormatJpeg,
                                              WICDecodeMetadataCacheOnDemand, decoder.out())))
    return std::nullopt;
  Com<IWICBitmapFrameDecode> frame;
  if (FAILED(decoder->GetFrame(0, frame.out()))) return std::nullopt;
  Com<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(converter.out())) ||
      FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat24bppBGR,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom)))
    return std::nullopt;
  UINT width = 0, height = 0;
  // The limit also keeps the sizes below within 32 bits: 16384 * 3 * 16384 is 805306368.
  if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0 || width > 16384 ||
      height > 16384)
    return std::nullopt;
  ui::Picture picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  // Rows are packed without padding, so a width of 5 gives 15 bytes.
  const UINT stride = width * 3;
  picture.rgb.assign(static_cast<std::size_t>(stride) * height, 0);
  if (FAILED(converter->CopyPixels(nullptr, stride, static_cast<UINT>(picture.rgb.size()),
                                   picture.rgb.data())))
    return std::nullopt;
  // The converter delivers blue first and the picture wants red first, so the outer bytes swap:
  // 10, 20, 30 becomes 30, 20, 10.
  for (std::size_t i = 0; i + 2 < picture.rgb.size(); i += 3)
    std::swap(picture.rgb[i], picture.rgb[i + 2]);
  return picture;
}

}  // namespace s9
