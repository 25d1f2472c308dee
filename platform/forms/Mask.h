// TCustomMaskEdit / TMaskEdit: an edit whose text may follow an edit mask. Without a mask it is a
// plain edit. A mask is "body;save literals;blank": in the body L/l a letter, A/a a letter or
// digit, C/c any character, 0/9 a digit, # a digit or sign (capitals required, the others
// optional), > and < turn the following letters to upper or lower case (<> ends that), \ takes
// the next character as a literal, and every other character is a literal. Save literals "0"
// leaves the literals out of Text; the blank (default "_") shows the empty places.
#pragma once
#include <vector>

#include "platform/forms/StdCtrls.h"

class EDBEditError : public Exception {
public:
    using Exception::Exception;
};

class TCustomMaskEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;

    const String& EditMask() const { return FEditMask; }
    void SetEditMask(const String& Value);
    bool IsMasked() const { return !FPlaces.empty(); }
    // The text as shown: literals and blanks included.
    String EditText() { return TCustomEdit::Text(); }
    // Masked: the places' characters, blanks as spaces, literals only when the mask saves them.
    String Text() override;
    void SetText(const String& Value);
    // Raises EDBEditError while a required place is empty.
    virtual void ValidateEdit();

protected:
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void DoEnter() override;
    void DoExit() override;
    void DefaultHandler(TMessage& Message) override;

private:
    enum class TCase { None, Upper, Lower };
    struct TPlace {
        char Kind = 0;     // the mask character, 0 for a literal
        char Literal = 0;
        TCase Case = TCase::None;
    };
    void ParseMask();
    String Formatted(const String& Value) const;
    bool Accepts(const TPlace& Place, char& C) const;
    Integer NextPlace(Integer Pos, Integer Step) const;
    void PutEditText(const String& Value, Integer Caret);
    void TypeChar(char C);
    void Blank(Integer From, Integer To);

    String FEditMask;
    std::vector<TPlace> FPlaces;
    bool FSaveLiterals = true;
    char FBlank = '_';
    String FTextOnEnter;
};

class TMaskEdit : public TCustomMaskEdit {
public:
    using TCustomMaskEdit::TCustomMaskEdit;
};
