// Checks of downloaded code: SHA-256 of files and Ed25519 signatures of control files.
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

#include "distribution/NetUpdate.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Kernel32.h"

String FileSHA256(const String& FileName) {
    const HANDLE File = CreateFile(FileName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (File == INVALID_HANDLE_VALUE) return {};
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    bool Good = Context && EVP_DigestInit_ex(Context.get(), EVP_sha256(), nullptr) == 1;
    static thread_local unsigned char Buffer[1 << 16];
    for (DWORD Read = 0; Good; ) {
        Good = ReadFile(File, Buffer, sizeof Buffer, &Read, nullptr) && EVP_DigestUpdate(Context.get(), Buffer, Read) == 1;
        if (Read == 0) break;
    }
    CloseHandle(File);
    unsigned char Digest[32];
    unsigned int Length = 0;
    if (!Good || EVP_DigestFinal_ex(Context.get(), Digest, &Length) != 1) return {};
    String Hex;
    for (unsigned int I = 0; I < Length; ++I) Hex += LowerCase(IntToHex(Integer(Digest[I]), 2));
    return Hex;
}

bool VerifyEd25519(const String& PublicKeyPEM, const String& Data, const String& Signature) {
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
