// What the TNetCopy tests share: a component with every event recorded.
#pragma once
#include <gtest/gtest.h>

#include <sstream>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "distribution/NetCopy.h"
#include "tests/support/TestServers.h"

class TRecordedNetCopy {
public:
    TRecordedNetCopy() : Copy(std::make_unique<TNetCopy>(nullptr)) {
        TNetCopy& C = *Copy;
        C.SetShowDialog(false);
        C.OnFileStart = [this](TObject*, Integer Index) { Add("FileStart " + std::to_string(Index)); };
        C.OnFileDone = [this](TObject*, Integer Index) { Add("FileDone " + std::to_string(Index)); };
        C.OnError = [this](TObject*, Integer Code) { Add("Error " + std::to_string(Code)); };
        C.OnErrorInfo = [this](TObject*, Integer Code, const String& Info) {
            Add("ErrorInfo " + std::to_string(Code) + " " + Info);
        };
        C.OnURLNotFound = [this](TObject*, const String& Url) { Add("URLNotFound " + Url); };
        C.OnConnectError = [this](TObject*) { Add("ConnectError"); };
        C.OnCopyDone = [this](TObject*) { Add("CopyDone"); };
        C.OnRemovedFile = [this](TObject*, Integer Index) { Add("RemovedFile " + std::to_string(Index)); };
        C.OnRemovedFileFailed = [this](TObject*, Integer Index) { Add("RemovedFileFailed " + std::to_string(Index)); };
        C.OnMultiFTPFileDone = [this](TObject*, const String& Name) { Add("MultiFTPFileDone " + Name); };
        C.OnNoNewFileFound = [this](TObject*, const String& Name, TDateTime, TDateTime) { Add("NoNewFileFound " + Name); };
    }

    TNetCopyItem* AddItem(TNetCopyProtocol Protocol) {
        TNetCopyItem* Item = Copy->Items()->Add();
        Item->SetProtocol(Protocol);
        return Item;
    }
    TNetCopyItem* AddFtpItem(TNetCopyProtocol Protocol, const TFtpServerFixture& Server,
                             const std::string& User = "user", const std::string& Password = "secret") {
        TNetCopyItem* Item = AddItem(Protocol);
        Item->SetFTPHost("127.0.0.1");
        Item->SetFTPPort(Server.Port());
        Item->SetFTPUserID(User);
        Item->SetFTPPassword(Password);
        return Item;
    }
    TNetCopyItem* Item(Integer Index) const { return Copy->Items()->Items(Index); }

    // The events other than the run's frame (FileStart, FileDone, CopyDone).
    std::vector<std::string> Reports() const {
        std::vector<std::string> Result;
        for (const std::string& Line : Events)
            if (Line.rfind("FileStart", 0) && Line.rfind("FileDone", 0) && Line != "CopyDone") Result.push_back(Line);
        return Result;
    }
    bool Has(const std::string& Line) const { return std::find(Events.begin(), Events.end(), Line) != Events.end(); }

    std::unique_ptr<TNetCopy> Copy;
    std::vector<std::string> Events;

private:
    void Add(std::string Line) { Events.push_back(std::move(Line)); }
};

inline std::string TestPattern(size_t Size) {
    std::string Data(Size, '\0');
    for (size_t I = 0; I < Size; ++I) Data[I] = char((I * 131 + I / 7) & 0xFF);
    return Data;
}

using Strings = std::vector<std::string>;
