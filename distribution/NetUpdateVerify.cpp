// Checks of downloaded code: SHA-256 of files and Ed25519 signatures of control files.
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cerrno>
#include <memory>

#include "distribution/FileBlocks.h"
#include "distribution/NetUpdate.h"
#include "distribution/WcBase64.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Kernel32.h"

namespace {

constexpr std::string_view SignatureMark = "; Ed25519 signature: ";

}  // namespace

TSHA256::TSHA256() : FContext(EVP_MD_CTX_new()) {
    FGood = FContext && EVP_DigestInit_ex(FContext, EVP_sha256(), nullptr) == 1;
}

TSHA256::~TSHA256() { EVP_MD_CTX_free(FContext); }

void TSHA256::Add(const void* Data, size_t Size) { FGood = FGood && EVP_DigestUpdate(FContext, Data, Size) == 1; }

String TSHA256::Hex() {
    unsigned char Digest[32];
    unsigned int Length = 0;
    if (!FGood || EVP_DigestFinal_ex(FContext, Digest, &Length) != 1) return {};
    FGood = false;
    static constexpr char Digits[] = "0123456789abcdef";
    String Text;
    for (unsigned int I = 0; I < Length; ++I) Text += {Digits[Digest[I] >> 4], Digits[Digest[I] & 15]};
    return Text;
}

String FileSHA256(const String& FileName, Int64* Size, TFileStamp* Stamp) {
    TSHA256 Hash;
    Int64 Summed = 0;
    struct stat Opened {};
    const TScan Scan = ForEachBlock(
        FileName,
        [&](const Byte* Block, size_t Count) {
            Hash.Add(Block, Count);
            Summed += Int64(Count);
        },
        Stamp ? &Opened : nullptr);
    if (Size) *Size = Summed;
    if (Stamp) *Stamp = Scan == TScan::scRead || Scan == TScan::scReadFailed ? FileStamp(Opened) : TFileStamp();
    if (Scan == TScan::scRead) return Hash.Hex();
    // Why there is no sum, for the caller to say.
    if (Scan == TScan::scNoRegularFile) SetLastError(ERROR_ACCESS_DENIED);
    else SetLastErrorFromErrno();
    return String();
}

bool VerifyEd25519(const String& PublicKeyPEM, std::string_view Data, const String& Signature) {
    if (Signature.size() != 64) return false;
    std::unique_ptr<BIO, decltype(&BIO_free)> Input(BIO_new_mem_buf(PublicKeyPEM.data(), int(PublicKeyPEM.size())),
                                                   BIO_free);
    if (!Input) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> Key(PEM_read_bio_PUBKEY(Input.get(), nullptr, nullptr, nullptr),
                                                           EVP_PKEY_free);
    if (!Key || EVP_PKEY_id(Key.get()) != EVP_PKEY_ED25519) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    return Context && EVP_DigestVerifyInit(Context.get(), nullptr, nullptr, nullptr, Key.get()) == 1 &&
           EVP_DigestVerify(Context.get(), reinterpret_cast<const unsigned char*>(Signature.data()), Signature.size(),
                            reinterpret_cast<const unsigned char*>(Data.data()), Data.size()) == 1;
}

// The control file's lines end as the builder writes them, in CR LF.
String ControlFileSignatureLine(const String& Signature) {
    return String(SignatureMark) + EncodeBase64(Signature) + "\r\n";
}

std::optional<TInlineSignature> FindInlineSignature(std::string_view Text) {
    std::string_view Lines = Text;
    if (Lines.ends_with('\n')) Lines.remove_suffix(1);
    if (Lines.ends_with('\r')) Lines.remove_suffix(1);
    const size_t LineAt = Lines.find_last_of("\r\n") + 1;  // 0 when there is one line
    const std::string_view Line = Lines.substr(LineAt);
    if (!Line.starts_with(SignatureMark)) return std::nullopt;
    std::optional<String> Signature = DecodeBase64(Line.substr(SignatureMark.size()));
    if (!Signature || Signature->size() != 64) Signature.emplace();
    return TInlineSignature{Text.substr(0, LineAt), std::move(*Signature)};
}
