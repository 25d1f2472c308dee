#include "builder/ControlFileSignature.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "distribution/NetUpdate.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Ed25519 signs the whole text at once, which a large control file makes large: it is read once,
// into the text itself.
String ReadWholeFile(const String& FileName) {
    TFileStream Stream(FileName, fmOpenRead);
    String Text(size_t(Stream.Size()), '\0');
    Stream.ReadBuffer(Text.data(), Int64(Text.size()));
    return Text;
}

using TKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

TKey ReadPrivateKey(const String& KeyFile) {
    const String Text = ReadWholeFile(KeyFile);
    std::unique_ptr<BIO, decltype(&BIO_free)> Input(BIO_new_mem_buf(Text.data(), int(Text.size())), BIO_free);
    TKey Key(Input ? PEM_read_bio_PrivateKey(Input.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
    if (!Key || EVP_PKEY_id(Key.get()) != EVP_PKEY_ED25519)
        throw Exception("The signing key " + KeyFile + " is not an Ed25519 private key");
    return Key;
}

// The 64 bytes of the signature of Data (of the file FileName, which a failure names).
String Signature(EVP_PKEY& Key, const String& Data, const String& FileName) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char Signed[64];
    size_t Length = sizeof Signed;
    if (!Context || EVP_DigestSignInit(Context.get(), nullptr, nullptr, nullptr, &Key) != 1 ||
        EVP_DigestSign(Context.get(), Signed, &Length, reinterpret_cast<const unsigned char*>(Data.data()),
                       Data.size()) != 1)
        throw Exception("Cannot sign " + FileName);
    return String(reinterpret_cast<const char*>(Signed), Length);
}

}  // namespace

String PublicKeyFileOf(const String& KeyFile) {
    const String Base = SameText(ExtractFileExt(KeyFile), ".pem") ? ChangeFileExt(KeyFile, "") : KeyFile;
    return Base + ".pub.pem";
}

void GenerateSigningKeyPair(const String& KeyFile) {
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> Context(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                        EVP_PKEY_CTX_free);
    EVP_PKEY* Made = nullptr;
    if (!Context || EVP_PKEY_keygen_init(Context.get()) != 1 || EVP_PKEY_keygen(Context.get(), &Made) != 1)
        throw Exception("Cannot generate a signing key");
    const TKey Key(Made, EVP_PKEY_free);
    const auto Pem = [&](bool Private) {
        std::unique_ptr<BIO, decltype(&BIO_free)> Out(BIO_new(BIO_s_mem()), BIO_free);
        const int Written = Private ? PEM_write_bio_PrivateKey(Out.get(), Key.get(), nullptr, nullptr, 0, nullptr, nullptr)
                                    : PEM_write_bio_PUBKEY(Out.get(), Key.get());
        char* Data = nullptr;
        const long Length = Written == 1 ? BIO_get_mem_data(Out.get(), &Data) : 0;
        if (Length <= 0) throw Exception("Cannot write the signing key");
        return String(Data, size_t(Length));
    };
    // The private key file is private before its first byte is written: the save keeps the mode
    // of the file it replaces.
    const String Native = NormalizePath(KeyFile);
    const int File = ::open(Native.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const bool Private = File >= 0 && ::fchmod(File, 0600) == 0;
    if (File >= 0) ::close(File);
    if (!Private) throw EFCreateError("Cannot create file \"" + KeyFile + "\"");
    SaveFileAtomically(KeyFile, Pem(true));
    SaveFileAtomically(PublicKeyFileOf(KeyFile), Pem(false));
}

void SignControlFile(const String& KeyFile, const String& FileName, const String& SignatureFile) {
    const TKey Key = ReadPrivateKey(KeyFile);
    // The file ends with a line break, as the builder writes it: the signature line is one of its own.
    String Text = ReadWholeFile(FileName);
    Text += ControlFileSignatureLine(Signature(*Key, Text, FileName));
    SaveFileAtomically(FileName, Text);
    SaveFileAtomically(SignatureFile, Signature(*Key, Text, FileName));
}
