#include "platform/cabinet/BlockCompressors.h"

#include <zlib.h>

#include <cstring>

#include "platform/cabinet/LzxEncoder.h"

namespace {

class TStoreCompressor final : public TBlockCompressor {
public:
    bool Compress(const std::uint8_t* Data, std::size_t Size, std::vector<TPackedBlock>& Ready) override {
        Ready.push_back({std::vector<std::uint8_t>(Data, Data + Size), Size});
        return true;
    }
};

// MSZIP: each block is "CK" and a complete raw deflate stream whose dictionary is the block before.
class TMszipCompressor final : public TBlockCompressor {
public:
    TMszipCompressor() {
        FReady = deflateInit2(&FStream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~TMszipCompressor() override {
        if (FReady) deflateEnd(&FStream);
    }

    bool Compress(const std::uint8_t* Data, std::size_t Size, std::vector<TPackedBlock>& Ready) override {
        if (!FReady || deflateReset(&FStream) != Z_OK) return false;
        if (!FHistory.empty() &&
            deflateSetDictionary(&FStream, FHistory.data(), static_cast<uInt>(FHistory.size())) != Z_OK)
            return false;
        std::vector<std::uint8_t> Out(2 + deflateBound(&FStream, static_cast<uLong>(Size)));
        Out[0] = 'C';
        Out[1] = 'K';
        FStream.next_in = const_cast<Bytef*>(Data);
        FStream.avail_in = static_cast<uInt>(Size);
        FStream.next_out = Out.data() + 2;
        FStream.avail_out = static_cast<uInt>(Out.size() - 2);
        if (deflate(&FStream, Z_FINISH) != Z_STREAM_END) return false;
        Out.resize(Out.size() - FStream.avail_out);
        FHistory.assign(Data, Data + Size);
        Ready.push_back({std::move(Out), Size});
        return true;
    }

private:
    z_stream FStream{};
    bool FReady = false;
    std::vector<std::uint8_t> FHistory;
};

class TLzxCompressor final : public TBlockCompressor {
public:
    explicit TLzxCompressor(int WindowBits) : FEncoder(WindowBits) {}
    bool Compress(const std::uint8_t* Data, std::size_t Size, std::vector<TPackedBlock>& Ready) override {
        std::vector<TLzxEncoder::TFrame> Done;
        FEncoder.AddFrame(Data, Size, Done);
        Take(Done, Ready);
        return true;
    }
    void Finish(std::vector<TPackedBlock>& Ready) override {
        std::vector<TLzxEncoder::TFrame> Done;
        FEncoder.Finish(Done);
        Take(Done, Ready);
    }

private:
    static void Take(std::vector<TLzxEncoder::TFrame>& Done, std::vector<TPackedBlock>& Ready) {
        for (TLzxEncoder::TFrame& Frame : Done) Ready.push_back({std::move(Frame.Bytes), Frame.Size});
    }

    TLzxEncoder FEncoder;
};

int LzxWindowBits(TCOMP TypeCompress) {
    return (TypeCompress & tcompMASK_LZX_WINDOW) >> tcompSHIFT_LZX_WINDOW;
}

}  // namespace

bool IsSupportedCompression(TCOMP TypeCompress) {
    switch (TypeCompress & tcompMASK_TYPE) {
        case tcompTYPE_NONE:
        case tcompTYPE_MSZIP:
            return (TypeCompress & ~tcompMASK_TYPE) == 0;
        case tcompTYPE_LZX:
            return (TypeCompress & ~(tcompMASK_TYPE | tcompMASK_LZX_WINDOW)) == 0 && LzxWindowBits(TypeCompress) >= 15 &&
                   LzxWindowBits(TypeCompress) <= 21;
        default:
            return false;
    }
}

std::unique_ptr<TBlockCompressor> CreateBlockCompressor(TCOMP TypeCompress) {
    switch (TypeCompress & tcompMASK_TYPE) {
        case tcompTYPE_MSZIP:
            return std::make_unique<TMszipCompressor>();
        case tcompTYPE_LZX:
            return std::make_unique<TLzxCompressor>(LzxWindowBits(TypeCompress));
        default:
            return std::make_unique<TStoreCompressor>();
    }
}
