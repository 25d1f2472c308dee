// TNetCopy: FTP uploads, downloads, multi-file transfers, listing, deletion and the login test.
#include "distribution/NetCopy.h"
#include "distribution/NetCopyPrivate.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace {

TDateTime FileTimeToDate(const FILETIME& Time) {
    return FileTimeValueToDateTime(Int64((UInt64(Time.dwHighDateTime) << 32) | Time.dwLowDateTime));
}

String Slashed(const String& Path) { return StringReplace(Path, "\\", "/", {TReplaceFlag::rfReplaceAll}); }

String DirectoryPart(const String& Path) { return Path.substr(0, Path.rfind('/') + 1); }

String CurrentRemoteDirectory(HINTERNET Connection) {
    char Directory[256];
    DWORD Length = sizeof Directory;
    return FtpGetCurrentDirectory(Connection, Directory, &Length) ? String(Directory, Length) : String();
}

}  // namespace

// The FTP connection of one transfer. A kept connection stays open for the next items of its
// login; any other closes when the transfer ends, and then the run keeps no login.
class TNetCopy::TFtpConnection {
public:
    TFtpConnection(TNetCopy& Owner, HINTERNET Handle, bool Keep) : FOwner(Owner), FHandle(Handle), FKeep(Keep) {}
    ~TFtpConnection() {
        if (!FKeep) Close();
    }
    TFtpConnection(const TFtpConnection&) = delete;
    TFtpConnection& operator=(const TFtpConnection&) = delete;

    explicit operator bool() const { return FHandle != nullptr; }
    HINTERNET Handle() const { return FHandle; }

    // Closes the connection now, kept or not.
    void Close() {
        if (!FHandle) return;
        InternetCloseHandle(FHandle);
        if (FOwner.KeptConnection == FHandle) FOwner.KeptConnection = nullptr;
        FOwner.KeptConnectionKey.clear();
        FHandle = nullptr;
    }

private:
    TNetCopy& FOwner;
    HINTERNET FHandle;
    bool FKeep;
};

// Error 6 when the server cannot be reached or refuses the login. With Keep the connection
// becomes the run's kept one.
TNetCopy::TFtpConnection TNetCopy::OpenFtpConnection(const TNetCopyItem& Item, TFtpReuse Reuse, bool Keep) {
    const bool Reused =
        Reuse == TFtpReuse::frKept && KeptConnection && KeptConnectionKey == Item.ConnectionKey();
    if (!Reused) KeptTargetDir.clear();  // a new connection starts in no known folder
    // A named user logs in as that user even with an empty password; no user is anonymous.
    const bool Named = !Item.FTPUserID().empty();
    HINTERNET Handle = Reused ? KeptConnection
                              : InternetConnect(SessionHandle, Item.FTPHost().c_str(), INTERNET_PORT(Item.FTPPort()),
                                                Named ? Item.FTPUserID().c_str() : nullptr,
                                                Named ? Item.FTPPassword().c_str() : nullptr, INTERNET_SERVICE_FTP,
                                                FTPConnectFlags(), 0);
    if (!Handle) {
        NoteServerReply(Item);
        Error(6, "Cannot connect to FTP server " + Item.FTPHost());
        return TFtpConnection(*this, nullptr, false);
    }
    if (Keep) {
        KeptConnection = Handle;
        KeptConnectionKey = Item.ConnectionKey();
    }
    return TFtpConnection(*this, Handle, Keep);
}

bool FtpChangeOrCreateDirectory(HINTERNET Connection, const String& Directory) {
    if (FtpSetCurrentDirectory(Connection, Directory.c_str())) return true;
    for (const String& Segment : SplitString(Slashed(Directory), "/")) {
        if (Segment.empty() || FtpSetCurrentDirectory(Connection, Segment.c_str())) continue;
        if (!FtpCreateDirectory(Connection, Segment.c_str()) || !FtpSetCurrentDirectory(Connection, Segment.c_str()))
            return false;
    }
    return true;
}

// The upload's target folder, unless the kept connection is in it already; error 3 when it can
// be neither entered nor created.
bool TNetCopy::EnterTargetDirectory(HINTERNET Connection, const String& Directory, bool Keep) {
    if (Directory.empty() || Directory == KeptTargetDir) return true;
    KeptTargetDir.clear();
    if (!FtpChangeOrCreateDirectory(Connection, Directory)) {
        Error(3, "Cannot create target file " + Directory);
        return false;
    }
    KeptTargetDir = Keep ? Directory : String();
    return true;
}

bool TNetCopy::FTPUpload(TRun& Run, bool Keep, const String& LocalFile, const String& RemoteName) {
    const TNetCopyItem& Item = *Run.Item;
    WriteLog("start ftp upload");
    Run.NoNewVersion = false;
    SetAnimation(258);
    WriteFileLine(URLFileName(LocalFile), FDlgToServerLabel, Item.FTPHost());
    ProcessMessages();

    TFtpConnection Connection = OpenFtpConnection(Item, TFtpReuse::frKept, Keep);
    if (!Connection) return false;
    WriteLog("connected to server:" + Item.FTPHost());
    ProcessMessages();
    const bool Result = SendFtpFile(Run, Connection.Handle(), Keep, LocalFile, RemoteName);
    if (FCancelRequested) Connection.Close();  // a cancelled run keeps no connection
    WriteLog("done ftp upload");
    return Result;
}

bool TNetCopy::SendFtpFile(TRun& Run, HINTERNET Connection, bool Keep, const String& LocalFile,
                           const String& RemoteName) {
    const TNetCopyItem& Item = *Run.Item;
    if (!EnterTargetDirectory(Connection, Item.TargetDir(), Keep)) return false;
    ProcessMessages();
    const String Name = RemoteName.empty() ? URLFileName(LocalFile) : RemoteName;
    if ((Item.CopyNewerOnly() || OnFileDateCheck) && !UploadAllowed(Run, Connection, Name)) return false;
    // The local file opens first, so a missing one leaves nothing behind on the server.
    FLastTargetFile = LocalFile;
    FLastTargetDir = Item.TargetDir();
    TLocalFileReader Input(LocalFile);
    if (!Input.Opened()) {
        URLNotFound(LocalFile);
        Error(1, "Cannot open source file " + LocalFile);
        return false;
    }
    DWORD Type = FFTPMode == TFTPMode::fmASCII ? FTP_TRANSFER_TYPE_ASCII : FTP_TRANSFER_TYPE_BINARY;
    // The file arrives under a temporary name and takes its own only when complete, so a
    // dropped connection never leaves a partial file in place of the live one.
    const String TempName = Name + ".part";
    TInetHandle Remote(FtpOpenFile(Connection, TempName.c_str(), GENERIC_WRITE, Type, 0));
    if (!Remote.Value) {
        NoteServerReply(Item);
        URLNotFound(LocalFile);
        return false;
    }
    ProcessMessages();
    const bool Sent = SendBlocks(Input, Remote, LocalFile, Name) && !FCancelRequested;
    if (!Sent) NoteServerReply(Item);
    if (Sent && FAllOrNothing) {
        const String Folder = IncludeTrailingPathDelimiter(CurrentRemoteDirectory(Connection));
        FFtpPending.push_back({Run.Index, Folder + TempName, Folder + Name});
        return true;
    }
    bool Placed = Sent;
    if (Placed && !FtpRenameFile(Connection, TempName.c_str(), Name.c_str())) {
        NoteServerReply(Item);
        Error(5, "Cannot rename " + TempName + " to " + Name);
        Placed = false;
    }
    if (!Placed) WithCleanupGrace([&] { return FtpDeleteFile(Connection, TempName.c_str()) != FALSE; });
    return Placed;
}

void TNetCopy::PlaceFtpUploads() {
    for (size_t I = 0; I < FFtpPending.size(); ++I) {
        const TFtpPending& Pending = FFtpPending[I];
        TNetCopyItem& Item = *FItems->Items(Pending.Index);
        TFtpConnection Connection = OpenFtpConnection(Item, TFtpReuse::frKept, true);
        if (Connection && FtpRenameFile(Connection.Handle(), Pending.Temp.c_str(), Pending.Final.c_str())) continue;
        if (Connection) {
            NoteServerReply(Item);
            Error(5, "Cannot rename " + Pending.Temp + " to " + Pending.Final);
        }
        for (size_t Rest = I; Rest < FFtpPending.size(); ++Rest) FItems->Items(FFtpPending[Rest].Index)->FSuccess = false;
        FFtpPending.erase(FFtpPending.begin(), FFtpPending.begin() + Integer(I));
        DiscardFtpUploads();
        return;
    }
    FFtpPending.clear();
}

void TNetCopy::DiscardFtpUploads() {
    // The uploads closed their connections: one login serves every deletion, even after a cancel.
    WithCleanupGrace([this] {
        for (const TFtpPending& Pending : FFtpPending) {
            TFtpConnection Connection = OpenFtpConnection(*FItems->Items(Pending.Index), TFtpReuse::frKept, true);
            if (!Connection) return false;
            FtpDeleteFile(Connection.Handle(), Pending.Temp.c_str());
        }
        return true;
    });
    FFtpPending.clear();
}

// A remote file of the same name is replaced only when the overwrite and date checks allow it.
bool TNetCopy::UploadAllowed(TRun& Run, HINTERNET Connection, const String& Name) {
    WIN32_FIND_DATA Found;
    TInetHandle Find(FtpFindFirstFile(Connection, Name.c_str(), &Found, 0, 0));
    if (!Find.Value) return true;
    Find.Close();
    return AllowOverwrite(Name) && DateAllows(Run, FileTimeToDate(Found.ftLastWriteTime), Name, false);
}

// Writes the whole local file and closes Remote; false after a read or write error (reported)
// and after a cancel.
bool TNetCopy::SendBlocks(TLocalFileReader& Input, TInetHandle& Remote, const String& LocalFile, const String& Name) {
    const Int64 Size = Input.Size();
    Cardinal Start = GetTickCount();
    WriteLog("start to upload file:" + LocalFile);
    WriteLog("filesize:" + IntToStr(Size));
    char Buffer[NetCopyBlockSize];
    Int64 Done = 0;
    DWORD Written = NetCopyBlockSize;
    bool ReadFailed = false, WriteFailed = false;
    while (Written != 0 && !FCancelRequested) {
        ProcessMessages();
        Integer Read = Input.Read(Buffer, Integer(Written));
        if (Read < 0) {
            ReadFailed = true;
            break;
        }
        if (!InternetWriteFile(Remote.Value, Buffer, DWORD(Read), &Written)) {
            WriteFailed = true;
            break;
        }
        Done += Written;
        WriteLog("uploaded:" + IntToStr(Done));
        // Megabytes may lie in buffers on their way: the progress shows what the server took, and
        // the whole file only once the server has confirmed it.
        if (Done < Size) BlockStep(InternetBytesAcknowledged(SessionHandle), Size, Start, FDlgUpload);
    }
    if (!ReadFailed && !WriteFailed && !FCancelRequested) {
        FWaitingForServer = true;
        FServerPace = [&] { BlockStep(InternetBytesAcknowledged(SessionHandle), Size, Start, FDlgUpload); };
        FServerPace();
    }
    // The server confirms the file only when it is closed.
    const bool Confirmed = WithCleanupGrace([&] { return Remote.Close(); });
    FWaitingForServer = false;
    FServerPace = nullptr;
    WriteFailed = WriteFailed || !Confirmed;
    if (ReadFailed) Error(4, "Error reading source file " + LocalFile);
    else if (WriteFailed) Error(5, "Error writing to destination file " + Name);
    else if (!FCancelRequested) BlockStep(Done, Size, Start, FDlgUpload);
    WriteLog("done upload:" + IntToStr(Done));
    return !ReadFailed && !WriteFailed;
}

bool TNetCopy::FTPDownload(TRun& Run, bool ShowFileLine, bool Keep, const String& RemotePath, const String& TargetName) {
    const TNetCopyItem& Item = *Run.Item;
    Run.NoNewVersion = false;
    if (ShowFileLine) WriteFileLine(URLFileName(RemotePath), FShowServer ? FDlgFromServerLabel : String(), Item.FTPHost());
    ProcessMessages();

    TFtpConnection Connection = OpenFtpConnection(Item, TFtpReuse::frKept, Keep);
    if (!Connection) return false;
    ProcessMessages();
    String Remembered;
    const bool ChangesDirectory = RemotePath.find('/') != String::npos;
    if (ChangesDirectory) {
        Remembered = CurrentRemoteDirectory(Connection.Handle());
        FtpSetCurrentDirectory(Connection.Handle(), DirectoryPart(RemotePath).c_str());
    }
    const bool Result = ReceiveFtpFile(Run, Connection.Handle(), RemotePath, TargetName);
    if (Keep && ChangesDirectory)
        FtpSetCurrentDirectory(Connection.Handle(), Remembered.empty() ? "/" : Remembered.c_str());
    return Result;
}

bool TNetCopy::ReceiveFtpFile(TRun& Run, HINTERNET Connection, const String& RemotePath, const String& TargetName) {
    const TNetCopyItem& Item = *Run.Item;
    const String Name = URLFileName(RemotePath);
    WIN32_FIND_DATA Found;
    TInetHandle Find(FtpFindFirstFile(Connection, Name.c_str(), &Found, 0, 0));
    if (!Find.Value) {
        URLNotFound(RemotePath);
        return false;
    }
    Find.Close();
    Int64 Size = Int64((UInt64(Found.nFileSizeHigh) << 32) | Found.nFileSizeLow);
    if ((Item.CopyNewerOnly() || OnFileDateCheck) && !DateAllows(Run, FileTimeToDate(Found.ftLastWriteTime), Name, true))
        return false;
    ProcessMessages();
    DWORD Type = FFTPMode == TFTPMode::fmASCII ? FTP_TRANSFER_TYPE_ASCII : FTP_TRANSFER_TYPE_BINARY;
    TInetHandle Remote(FtpOpenFile(Connection, Name.c_str(), GENERIC_READ,
                                   INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_RESYNCHRONIZE | Type, 0));
    if (Remote.Value && Size == 0) Size = FtpGetFileSize(Remote.Value, nullptr);
    ProcessMessages();
    if (!Remote.Value) {
        URLNotFound(RemotePath);
        return false;
    }
    String Target = TargetPath(Item.TargetDir(), TargetName.empty() ? Name : TargetName);
    if (!ClaimTarget(Target)) return false;
    auto Fill = [&](TStream& Output) {
        Int64 Done;
        return ReceiveBlocks(Remote.Value, RemotePath, Output, Target, Size, Done) && !FCancelRequested;
    };
    switch (SaveThroughTemporary(Target, Fill)) {
        case TSaveResult::srSaved: return true;
        case TSaveResult::srNotCreated: Error(3, "Cannot create target file " + Target); return false;
        case TSaveResult::srDiscarded: return false;
    }
    return false;
}

bool TNetCopy::MultiFTPDownload(TRun& Run) {
    const TNetCopyItem& Item = *Run.Item;
    Run.NoNewVersion = false;
    const String Mask = Slashed(Item.URL());
    WriteFileLine(URLFileName(Mask), FShowServer ? FDlgFromServerLabel : String(), Item.FTPHost());
    ProcessMessages();

    // Kept, so that each file's download below takes it.
    TFtpConnection Connection = OpenFtpConnection(Item, TFtpReuse::frNone, true);
    if (!Connection) return false;
    ProcessMessages();
    String Remembered;
    const bool ChangesDirectory = Mask.find('/') != String::npos;
    if (ChangesDirectory) {
        Remembered = CurrentRemoteDirectory(Connection.Handle());
        FtpSetCurrentDirectory(Connection.Handle(), DirectoryPart(Mask).c_str());
    }

    std::vector<String> Names;
    WIN32_FIND_DATA Found;
    TInetHandle Find(FtpFindFirstFile(Connection.Handle(), URLFileName(Mask).c_str(), &Found, 0, 0));
    if (Find.Value)
        do Names.push_back(Found.cFileName);
        while (InternetFindNextFile(Find.Value, &Found));
    Find.Close();

    for (size_t I = 0; I < Names.size() && !FCancelRequested; ++I) {
        const String& Name = Names[I];
        const String Count = IntToStr(Integer(I + 1)) + " " + FDlgFileOfLabel + " " + IntToStr(Integer(Names.size())) + " : ";
        WriteFileLine(Name, FShowServer ? FDlgFromServerLabel : String(), Item.FTPHost(), Count);
        // A listed name becomes a local file name: it must stay inside the target folder.
        if (!IsSafeFileName(Name)) {
            Error(3, "Cannot create target file " + JoinPath(Item.TargetDir(), Name));
            continue;
        }
        TRun FileRun{Integer(I), Run.Item, Run.Date, Run.NoNewVersion};
        FTPDownload(FileRun, false, true, Name, Name);
        Run.NoNewVersion = FileRun.NoNewVersion;
        if (OnMultiFTPFileDone) OnMultiFTPFileDone(this, Name);
    }
    if (ChangesDirectory && KeptConnection == Connection.Handle())
        FtpSetCurrentDirectory(Connection.Handle(), Remembered.empty() ? "/" : Remembered.c_str());
    return true;
}

bool TNetCopy::MultiFTPUpload(TRun& Run) {
    const TNetCopyItem& Item = *Run.Item;
    Run.NoNewVersion = false;
    const String& Mask = Item.URL();
    SetAnimation(258);
    WriteFileLine(URLFileName(Mask), FDlgToServerLabel, Item.FTPHost());
    ProcessMessages();

    // Its own connection makes the target folder; each file's upload below takes the kept one.
    TFtpConnection Connection = OpenFtpConnection(Item, TFtpReuse::frNone, false);
    if (!Connection) return false;
    ProcessMessages();
    if (!EnterTargetDirectory(Connection.Handle(), Item.TargetDir(), false)) return false;
    ProcessMessages();

    const String Folder = ExtractFilePath(Mask);
    TSearchRec Entry;
    for (Integer Status = FindFirst(Mask, faAnyFile, Entry); Status == 0 && !FCancelRequested; Status = FindNext(Entry)) {
        if (Entry.Name == "." || Entry.Name == "..") continue;
        FTPUpload(Run, true, Folder + Entry.Name, Entry.Name);
        if (OnMultiFTPFileDone) OnMultiFTPFileDone(this, Entry.Name);
    }
    FindClose(Entry);
    return true;
}

bool TNetCopy::FTPList(TRun& Run) {
    TNetCopyItem& Item = *Run.Item;
    Run.NoNewVersion = false;
    const String Mask = Slashed(Item.URL());
    WriteFileLine(URLFileName(Mask), FShowServer ? FDlgFromServerLabel : String(), Item.FTPHost());
    ProcessMessages();

    TFtpConnection Connection = OpenFtpConnection(Item, TFtpReuse::frNone, false);
    if (!Connection) return false;
    ProcessMessages();
    if (Mask.find('/') != String::npos) FtpSetCurrentDirectory(Connection.Handle(), DirectoryPart(Mask).c_str());

    WIN32_FIND_DATA Found;
    TInetHandle Find(FtpFindFirstFile(Connection.Handle(), URLFileName(Mask).c_str(), &Found, INTERNET_FLAG_RELOAD, 0));
    TNetCopyItem::TSeldom& Listing = Item.OwnSeldom();
    Listing.FFileList = std::make_unique<TStringList>();
    Listing.FFileDetails = std::make_unique<TFileDetailItems>();
    for (Integer Number = 1; Find.Value; ++Number) {
        Listing.FFileList->Add(Found.cFileName);
        TFileDetailItem* Detail = Listing.FFileDetails->Add();
        Detail->SetFilename(Found.cFileName);
        Detail->SetFileAttributes(Found.dwFileAttributes);
        Detail->SetFileSizeLow(Found.nFileSizeLow);
        Detail->SetFileSizeHigh(Found.nFileSizeHigh);
        Detail->SetFileDate(Found.ftLastWriteTime);
        if (!InternetFindNextFile(Find.Value, &Found)) break;
        FProgress.FileLabel = IntToStr(Number + 1) + " " + Found.cFileName;
        UpdateProgress();
    }
    return true;
}

bool TNetCopy::FTPDelete(TRun& Run) {
    const TNetCopyItem& Item = *Run.Item;
    SetAnimation(258);
    WriteFileLine(URLFileName(Item.URL()), FDlgToServerLabel, Item.FTPHost());
    ProcessMessages();

    TFtpConnection Connection = OpenFtpConnection(Item, TFtpReuse::frKept, false);
    if (!Connection) return false;
    ProcessMessages();
    const String& Directory = Item.TargetDir();
    if (!Directory.empty() && Directory != KeptTargetDir) {
        KeptTargetDir.clear();
        if (!FtpSetCurrentDirectory(Connection.Handle(), Directory.c_str())) return false;
    }
    ProcessMessages();
    const String Name = Item.TargetFilename().empty() ? URLFileName(Item.URL()) : Item.TargetFilename();
    const bool Deleted = FtpDeleteFile(Connection.Handle(), Name.c_str());
    if (Deleted && OnRemovedFile) OnRemovedFile(this, Run.Index);
    if (!Deleted && OnRemovedFileFailed) OnRemovedFileFailed(this, Run.Index);
    ProcessMessages();
    return Deleted;
}

bool TNetCopy::FTPTest(TRun& Run) {
    SetAnimation(258);
    ProcessMessages();
    return bool(OpenFtpConnection(*Run.Item, TFtpReuse::frKept, false));
}
