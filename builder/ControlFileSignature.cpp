#include "builder/ControlFileSignature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"

namespace {

String ReadWholeFile(const String& FileName) {
    TMemoryStream Stream;
    Stream.LoadFromFile(FileName);
    return String(static_cast<const char*>(Stream.Memory()), size_t(Stream.Size()));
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

}  // namespace

void WriteFileSignature(const String& KeyFile, const String& FileName, const String& SignatureFile) {
    const TKey Key = ReadPrivateKey(KeyFile);
    const String Data = ReadWholeFile(FileName);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char Signature[64];
    size_t Length = sizeof Signature;
    if (!Context || EVP_DigestSignInit(Context.get(), nullptr, nullptr, nullptr, Key.get()) != 1 ||
        EVP_DigestSign(Context.get(), Signature, &Length, reinterpret_cast<const unsigned char*>(Data.data()),
                       Data.size()) != 1)
        throw Exception("Cannot sign " + FileName);
    SaveFileAtomically(SignatureFile, std::string_view(reinterpret_cast<const char*>(Signature), Length));
}
