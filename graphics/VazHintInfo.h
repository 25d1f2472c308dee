// The content of an Office-style hint: a title, lines of notes, a picture beside the notes and
// whether the help line shows. Controls publish one as OfficeHint.
#pragma once
#include <memory>

#include "graphics/GDIPPicture.h"
#include "platform/rtl/StringList.h"

class TVazHintInfo : public TPersistent {
public:
    TVazHintInfo();
    ~TVazHintInfo() override;

    // From another hint information only; anything else, null included, is ignored.
    void Assign(TPersistent* Source) override;
    // No title and no notes; the wide texts and the picture do not count.
    bool IsEmpty() const;

    // The picture and the notes are made on first use: most hints have neither.
    TGDIPPicture* Picture() const;
    void SetPicture(TGDIPPicture* Value) { Picture()->Assign(Value); }
    bool ShowHelp() const { return FShowHelp; }
    void SetShowHelp(bool Value) { FShowHelp = Value; }
    TStrings* Notes() const;
    void SetNotes(TStrings* Value) { Notes()->Assign(Value); }
    const String& Title() const { return FTitle; }
    void SetTitle(const String& Value) { FTitle = Value; }
    // What the hint window shows when Title or Notes is empty; not stored.
    const String& WideTitle() const { return FWideTitle; }
    void SetWideTitle(const String& Value) { FWideTitle = Value; }
    const String& WideNotes() const { return FWideNotes; }
    void SetWideNotes(const String& Value) { FWideNotes = Value; }

    const TPropTable* PublishedProperties() const override;

private:
    mutable std::unique_ptr<TGDIPPicture> FPicture;
    bool FShowHelp = false;
    mutable std::unique_ptr<TStringList> FNotes;
    String FTitle;
    String FWideTitle;
    String FWideNotes;
};
