// What the TNetUpdate tests share: scripted dialogs, a client whose reports are recorded, an
// HTTP server for the update tree, and a publisher's signing key.
#pragma once
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "distribution/NetUpdate.h"
#include "platform/core/Thread.h"
#include "platform/win/Registry.h"
#include "tests/support/TestServers.h"

// Answers the run's questions as told and records them ("Confirm <text>", ...).
class TScriptedUI : public TNetUpdateUI {
public:
    void ShowMessage(const String& Text) override { Record("Message " + Text); }
    bool Confirm(const String& Text) override {
        Record("Confirm " + Text);
        return ConfirmAnswer;
    }
    void ShowError(const String& Text) override { Record("Error " + Text); }
    bool WhatsNew(const TWhatsNewDialogInfo& Info) override {
        Record("WhatsNew " + Info.Caption + "|" + Info.OkButton + "|" + Info.CancelButton + "|" + Info.Text);
        return WhatsNewAnswer;
    }
    bool EULA(const TEULADialogInfo& Info) override {
        Record("EULA " + Info.Caption + "|" + Info.AcceptChoice + "|" + Info.DeclineChoice + "|" + Info.Text);
        return EULAAnswer;
    }
    bool ShowHTMLDialog(const String& Address) override {
        Record("HTML " + Address);
        return true;
    }
    void ShowProgress(bool Visible) override { Record(Visible ? "ShowProgress" : "HideProgress"); }
    void UpdateProgress(const String&, const String&, Integer, Integer) override {}
    void TerminateApplication() override { Record("Terminate"); }
    void ShowStatusWindow(const String& Caption, const String& Text) override {
        Record("Status " + Caption + "|" + Text);
    }
    void HideStatusWindow() override { Record("HideStatus"); }

    bool ConfirmAnswer = true;
    bool WhatsNewAnswer = true;
    bool EULAAnswer = true;
    std::vector<std::string> Calls;
    // Whether every dialog was shown on the main thread.
    bool AllOnMainThread = true;

private:
    void Record(const std::string& Call) {
        Calls.push_back(Call);
        AllOnMainThread = AllOnMainThread && IsMainThread();
    }
};

// An Ed25519 key of the publisher.
class TSigningKey {
public:
    TSigningKey() {
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> Context(
            EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
        EVP_PKEY_keygen_init(Context.get());
        EVP_PKEY_keygen(Context.get(), &FKey);
        BIO* Out = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(Out, FKey);
        char* Data = nullptr;
        const long Length = BIO_get_mem_data(Out, &Data);
        FPublicPEM.assign(Data, size_t(Length));
        BIO_free(Out);
    }
    ~TSigningKey() { EVP_PKEY_free(FKey); }
    const std::string& PublicPEM() const { return FPublicPEM; }
    std::string Sign(const std::string& Data) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        unsigned char Signature[64];
        size_t Length = sizeof Signature;
        EVP_DigestSignInit(Context.get(), nullptr, nullptr, nullptr, FKey);
        EVP_DigestSign(Context.get(), Signature, &Length, reinterpret_cast<const unsigned char*>(Data.data()),
                       Data.size());
        return std::string(reinterpret_cast<char*>(Signature), Length);
    }

private:
    EVP_PKEY* FKey = nullptr;
    std::string FPublicPEM;
};

// Every file and folder below Root with its content: what an update that fails must leave as it was.
inline std::map<std::string, std::string> Tree(const std::string& Root) {
    std::map<std::string, std::string> Entries;
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(Root)) {
        const std::string Name = Entry.path().lexically_relative(Root).string();
        Entries[Name] = Entry.is_directory() ? "(folder)" : ReadFileText(Entry.path());
    }
    return Entries;
}

inline std::string SHA256Hex(const std::string& Data) {
    unsigned char Digest[32];
    unsigned int Length = 0;
    EVP_Digest(Data.data(), Data.size(), Digest, &Length, EVP_sha256(), nullptr);
    static const char* Hex = "0123456789abcdef";
    std::string Text;
    for (unsigned int I = 0; I < Length; ++I) Text += {Hex[Digest[I] >> 4], Hex[Digest[I] & 15]};
    return Text;
}

// One loopback HTTP server for all tests of a program; a private documents folder, temporary
// folder and registry for each test; a client with its status reports recorded.
class NetUpdateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Server = new THttpServerFixture;
        Server->Start();
    }
    static void TearDownTestSuite() {
        delete Server;
        Server = nullptr;
    }

    void SetUp() override {
        setenv("XDG_DOCUMENTS_DIR", Docs.Path().c_str(), 1);
        const char* OldTemp = std::getenv("TMPDIR");
        FOldTemp = OldTemp ? OldTemp : "";
        setenv("TMPDIR", Temp.Path().c_str(), 1);
        SetRegistryFolder(Registry.Path());
        FPreviousUI = SetNetUpdateUI(&UI);
        Update = std::make_unique<TNetUpdate>(nullptr);
        Update->SetUpdateUpdate(TNetUpdateUpdate::wuuSilent);
        Update->OnStatus = [this](TObject*, const String& Text, Integer, Integer) { Statuses.push_back(Text); };
        Update->OnSuccess = [this](TObject*) { Succeeded = true; };
    }
    void TearDown() override {
        Update.reset();
        SetNetUpdateUI(FPreviousUI);
        SetRegistryFolder("");
        if (FOldTemp.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", FOldTemp.c_str(), 1);
        unsetenv("XDG_DOCUMENTS_DIR");
    }

    // Places a file in the served tree and answers its address.
    static std::string Serve(const std::string& Name, const std::string& Content) {
        Server->Folder().Write(Name, Content);
        return Server->Url("/files/" + Name);
    }
    // Serves a control file with its signature by Key.
    static std::string ServeSigned(const std::string& Name, const std::string& Content, const TSigningKey& Key) {
        Serve(Name + ".sig", Key.Sign(Content));
        return Serve(Name, Content);
    }
    bool HasStatus(const std::string& Text) const {
        return std::find(Statuses.begin(), Statuses.end(), Text) != Statuses.end();
    }
    bool HasStatusStarting(const std::string& Text) const {
        return std::any_of(Statuses.begin(), Statuses.end(), [&](const std::string& S) { return S.rfind(Text, 0) == 0; });
    }

    static inline THttpServerFixture* Server = nullptr;
    TTempFolder App, Docs, Temp, Registry;
    TScriptedUI UI;
    std::unique_ptr<TNetUpdate> Update;
    std::vector<std::string> Statuses;
    bool Succeeded = false;

private:
    TNetUpdateUI* FPreviousUI = nullptr;
    std::string FOldTemp;
};
