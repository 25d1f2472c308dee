// JPEG images through libjpeg-turbo: the file's data is kept, the pixels decoded into a bitmap.
#pragma once
#include "platform/forms/Graphics.h"

enum class TJPEGScale { jsFullSize, jsHalf, jsQuarter, jsEighth };
using TJPEGQualityRange = Integer;  // 1..100

class TJPEGImage : public TGraphic {
public:
    TJPEGImage();
    ~TJPEGImage() override;
    void Assign(TPersistent* Source) override;  // from another JPEG or a bitmap

    bool Empty() const override { return FBitmap->Empty(); }
    Integer Width() const override { return FBitmap->Width(); }
    void SetWidth(Integer) override;  // EInvalidGraphicOperation: the size comes from the data
    Integer Height() const override { return FBitmap->Height(); }
    void SetHeight(Integer) override;

    TJPEGQualityRange CompressionQuality() const { return FQuality; }
    void SetCompressionQuality(TJPEGQualityRange Value);
    bool Grayscale() const { return FGrayscale; }
    void SetGrayscale(bool Value);  // decodes and encodes in shades of grey
    bool ProgressiveEncoding() const { return FProgressive; }
    void SetProgressiveEncoding(bool Value) { FProgressive = Value; }
    TJPEGScale Scale() const { return FScale; }
    void SetScale(TJPEGScale Value);  // applied when decoding

    // The decoded pixels (24-bit; decoded on loading); JPEGNeeded and Compress encode them.
    TBitmap* Bitmap() const { return FBitmap.get(); }
    void JPEGNeeded();
    void Compress();

    // EInvalidGraphic "JPEG error #..." with libjpeg's reason for data it cannot read.
    void LoadFromStream(TStream* Stream) override;
    void SaveToStream(TStream* Stream) override;

protected:
    void AssignTo(TPersistent* Dest) override;
    void Draw(TCanvas* ACanvas, const TRect& Rect) override;

private:
    void Decode();

    std::vector<Byte> FData;  // empty when the pixels changed since the last encoding
    std::unique_ptr<TBitmap> FBitmap;
    TJPEGQualityRange FQuality = 90;
    bool FGrayscale = false;
    bool FProgressive = false;
    TJPEGScale FScale = TJPEGScale::jsFullSize;
};
