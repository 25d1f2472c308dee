// The project log and the check a build runs before it prepares anything.
#include "builder/UShipwright.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"

void TShipwrightForm::Log(const String& Msg, TMsgState MsgState) {
    static const char* const Prefixes[] = {"[Informational message] [", "[Warning message] [", "[Error message] ["};
    Memo2->Lines()->Add(Prefixes[Integer(MsgState)] + DateTimeToStr(Now()) + "] : " + Msg);
}

bool TShipwrightForm::Verify() {
    using enum TMsgState;
    bool Result = true;
    auto Problem = [&](const String& Msg, TMsgState State) {
        Log(Msg, State);
        ++BuildErrorCount;
        Result = false;
    };
    Log("Verifying Valid INF file", msInformation);
    if (ftp->Checked() && host->Text().empty())
        Problem("FTP Host is empty", msError);
    else if (unc->Checked() && uncdir->Text().empty())
        Problem("UNC directory is empty", msError);
    if (!eula->Text().empty() && !FileExists(eula->Text()))
        Problem("License agreement file specified cannot be found", msWarning);
    if (!whatsnew->Text().empty() && !FileExists(whatsnew->Text()))
        Problem("What's new file specified cannot be found", msWarning);
    for (Integer I = 0; I < filelist->Items()->Count(); ++I) {
        const auto* o = static_cast<const TFileObject*>(filelist->Items()->Items(I)->ItemObject());
        if (!o) continue;
        const String Path = "\r\n" + o->fFileName + "\r\n";
        if (!FileExists(o->fFileName)) Problem("File specified : " + Path + "cannot be found", msWarning);
        if (o->fNewSize != 0 && o->fLocalVer.empty())
            Problem("Filesize based update found for : " + Path + "but no local resource specified", msWarning);
        if (o->fNewSum != 0 && o->fLocalVer.empty())
            Problem("Checksum based update found for : " + Path + "but no local resource specified", msWarning);
    }
    if (GetCountfilesInAppComp() > 0 && appcomps->Text().empty())
        Problem("Application update specified but no application components set", msWarning);
    return Result;
}
