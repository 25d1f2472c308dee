#include <gtest/gtest.h>

#include "tests/platform/core/PartFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::string_literals;

// A component of another class than the parts, to refer to.
class TOther : public TComponent {
public:
    using TComponent::TComponent;
};

// A component that counts what it hears of its siblings.
class TListener : public TComponent {
public:
    using TComponent::TComponent;
    static inline Int64 Heard = 0;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        ++Heard;
        TComponent::Notification(AComponent, Operation);
    }
};

// Parts nested Depth deep in a form file: binary when Binary, else text.
String Nested(Integer Depth, bool Binary) {
    String Form = Binary ? "TPF0\x05TPart\x05" "Board\x00"s : "object Board: TPart\n";
    for (Integer I = 0; I < Depth; ++I) Form += Binary ? "\x05TPart\x00\x00"s : "object TPart\n";
    for (Integer I = 0; I <= Depth; ++I) Form += Binary ? "\x00"s : "end\n";
    return Form;
}

class FormTextTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterClasses<TPart, TOther, TListener>(); }
};

const char* const BoardText =
    "object Board: TPart\n"
    "  Size = 3\n"
    "  SidesThatCarryTheBorder = [sdTop, sdBottom]\n"
    "  Edge = sdRight\n"
    "  Lines.Strings = (\n"
    "    'first'\n"
    "    'it''s'#9'tab')\n"
    "  Notes = <\n"
    "    item\n"
    "      Caption = 'one'\n"
    "    end\n"
    "    item\n"
    "      Caption = 'two'\n"
    "      Width = 80\n"
    "    end>\n"
    "  Buddy = Second\n"
    "  Version = 7\n"
    "  Blob = {\n"
    "    00FF}\n"
    "  object Panel: TPart\n"
    "    Notes = <>\n"
    "    object Button: TPart\n"
    "      Size = -300000\n"
    "      Notes = <>\n"
    "    end\n"
    "  end\n"
    "  object Second: TPart\n"
    "    Notes = <>\n"
    "  end\n"
    "end\n";

TEST_F(FormTextTest, TheTextFormReadsAsPeopleWriteItAndConvertsBothWaysUnchanged) {
    TPart Board(nullptr);
    Board.SetName("Board");
    Board.Size = 3;
    Board.Sides = {TSide::sdTop, TSide::sdBottom};
    Board.Edge = TSide::sdRight;
    Board.Lines->Add("first");
    Board.Lines->Add("it's\ttab");
    Board.AddNote("one", 50);
    Board.AddNote("two", 80);
    TPart* Panel = AddPart(&Board, "Panel");
    AddPart(&Board, "Button", Panel)->Size = -300000;
    Board.Buddy = AddPart(&Board, "Second");
    Board.Version = 7;
    Board.Blob = String("\x00\xFF", 2);
    const String Binary = Save(&Board);

    EXPECT_EQ(ToText(Binary), BoardText);
    EXPECT_EQ(ToBinary(BoardText), Binary);

    TPart Read(nullptr);
    Read.SetName("Board");
    LoadForm(BoardText, &Read);
    EXPECT_EQ(Save(&Read), Binary);
    EXPECT_EQ(Read.Buddy, Read.FindComponent("Second"));
    EXPECT_EQ(static_cast<TPart*>(Read.FindComponent("Button"))->Container, Read.FindComponent("Panel"));
}

TEST_F(FormTextTest, LongStringsAndContinuedLinesReadAsOne) {
    const String Caption(300, 'x');
    TPart Read(nullptr);
    LoadForm("object Board: TPart\n  Lines.Strings = (\n    'a' +\n    'b'#13#10\n    '" + Caption + "')\nend\n",
             &Read);
    EXPECT_EQ(Read.Lines->Count(), 2);
    EXPECT_EQ(Read.Lines->Strings(0), "ab\r\n");
    EXPECT_EQ(Read.Lines->Strings(1), Caption);
    EXPECT_EQ(ToText(Save(&Read)),
              "object TPart\n  Lines.Strings = (\n    'ab'#13#10\n    '" + Caption + "')\n  Notes = <>\nend\n");
}

// The binary form goes after what the output already holds, and the lines name places in it; a
// refused text adds nothing.
TEST_F(FormTextTest, TextConvertsAfterWhatTheOutputHoldsAndARefusedOneAddsNothing) {
    const String Head = "head";
    for (const String Text : {"object Board: TPart\n  Size = 3\nend\n", "object Board: TPart\n  Size = \nend\n"}) {
        const bool Valid = Text.find("= 3") != String::npos;
        TStringStream In(Text), Out(Head);
        Out.Seek(0, TSeekOrigin::soEnd);
        std::vector<TTextPosition> Lines;
        if (Valid) {
            ObjectTextToBinary(&In, &Out, &Lines);
        } else {
            EXPECT_THROW(ObjectTextToBinary(&In, &Out, &Lines), EReadError);
        }
        EXPECT_EQ(Out.DataString(), Valid ? Head + ToBinary(Text) : Head);
        ASSERT_EQ(Lines.size(), 2u);
        EXPECT_EQ(Lines[0].Offset, 8);  // the object, after the signature
        EXPECT_EQ(Lines[1].Line, 2);
        EXPECT_EQ(Lines[1].Offset, 20);  // after "TPF0", "TPart" and "Board", each with its length
    }
}

// A text form reads from where the stream stands, whether it lies in memory or in a file.
TEST_F(FormTextTest, TextFormsReadFromTheStreamsPosition) {
    const String Form = "object Board: TPart\n  Size = 3\nend\n";
    TStringStream Memory("skipped" + Form);
    Memory.SetPosition(7);
    TTempFolder Folder;
    WriteFileText(Folder.File("board.txt"), Form);
    TFileStream File(Folder.File("board.txt"), fmOpenRead);
    for (TStream* Stream : std::initializer_list<TStream*>{&Memory, &File}) {
        TPart Board(nullptr);
        ReadForm(Stream, &Board);
        EXPECT_EQ(Board.Size, 3);
        EXPECT_EQ(Stream->Position(), Stream->Size());
    }
}

// Converted into the stream it is read from, the text goes after the binary form.
TEST_F(FormTextTest, ABinaryFormConvertsIntoItsOwnStream) {
    const String Binary = ToBinary(BoardText);
    TStringStream Stream(Binary);
    ObjectBinaryToText(&Stream, &Stream);
    EXPECT_EQ(Stream.DataString(), Binary + BoardText);
}

// Each case fails naming what is wrong and where, and leaves no component of its own behind.
TEST_F(FormTextTest, HostileFormsAreRefusedNamingWhatAndWhere) {
    const String Head = "object Board: TPart\n";
    const struct {
        const char* Case;
        String Form;
        std::vector<String> Said;
    } Cases[] = {
        {"unknown property", Head + "  Wobble = 1\nend\n", {"Property Wobble does not exist", "Board.Wobble at line 2"}},
        {"unknown class", Head + "  object Thing: TNope\n  end\nend\n", {"Class TNope not found", "Thing at line 2"}},
        {"string for a number", Head + "  Size = 'big'\nend\n", {"Invalid property value", "Board.Size at line 2"}},
        {"number beyond the type", Head + "  Size = 4294967296\nend\n", {"Invalid property value", "Board.Size"}},
        {"unknown member", Head + "  SidesThatCarryTheBorder = [sdAbove]\nend\n", {"Invalid property value"}},
        {"unknown identifier", Head + "  Edge = sdAbove\nend\n", {"Invalid property value", "Board.Edge"}},
        {"no object there", Head + "  Size.Width = 1\nend\n", {"Property Size.Width does not exist"}},
        {"unknown item property", Head + "  Notes = <\n    item\n      Colour = 1\n    end>\nend\n",
         {"Property Colour does not exist", "Board.Notes[0].Colour at line 4"}},
        {"reference of another class", Head + "  Buddy = Other\n  object Other: TOther\n  end\nend\n",
         {"Other is a TOther", "Board.Buddy at line 2"}},
        {"component stored twice", Head + "  object A: TPart\n  end\n  object A: TPart\n  end\nend\n",
         {"Component A is stored twice", "A at line 4"}},
        {"collection stored twice", Head + "  Notes = <>\n  Notes = <>\nend\n", {"stored twice", "Board.Notes at line 3"}},
        {"unterminated string", Head + "  Lines.Strings = ('abc\n)\nend\n", {"Unterminated string at line 2"}},
        {"missing end", Head + "  object A: TPart\nend\n", {"'end' expected at line 4"}},
        {"broken binary", Head + "  Blob = {0G}\nend\n", {"Invalid binary data at line 2"}},
        {"text after the form", Head + "end\nend\n", {"Text after the end of the form at line 3"}},
        {"deep text", Nested(100000, false), {"nested deeper than 200 levels", "line 201"}},
        {"deep binary", Nested(100000, true), {"nested deeper than 200 levels", "at byte"}},
        {"count beyond the data", "TPF0\x05TPart\x00\x04" "Blob\x0A\xFF\xFF\xFF\x7F"s, {"Blob at byte"}},
    };
    for (const auto& C : Cases) {
        TPart Root(nullptr);
        Root.SetName("Board");
        try {
            LoadForm(C.Form, &Root);
            ADD_FAILURE() << C.Case << ": read";
        } catch (const EStreamError& E) {
            for (const String& Part : C.Said) EXPECT_NE(E.Message().find(Part), String::npos) << C.Case << ": " << E.Message();
        }
        EXPECT_EQ(Root.ComponentCount(), 0) << C.Case;
        EXPECT_FALSE(Root.ComponentState().Contains(TComponentStateItem::csLoading)) << C.Case;
    }
}

TEST_F(FormTextTest, EveryCutOfAFormIsRefusedAtItsByteOrLine) {
    const String Binary = ToBinary(BoardText);
    for (size_t Length = 0; Length < Binary.size(); ++Length) {
        TPart Root(nullptr);
        EXPECT_THROW(LoadForm(Binary.substr(0, Length), &Root), EReadError) << Length;
        EXPECT_EQ(Root.ComponentCount(), 0) << Length;
        EXPECT_THROW(ToText(Binary.substr(0, Length)), EReadError) << Length;
    }
    const String Text = BoardText;
    for (size_t Length = 0; Length + 1 < Text.size(); Length += 7) {
        TPart Root(nullptr);
        EXPECT_THROW(LoadForm(Text.substr(0, Length), &Root), EReadError) << Length;
        EXPECT_EQ(Root.ComponentCount(), 0) << Length;
    }
}

// Each part writes its collection, one level below it, empty or not: the innermost part the
// reader takes writes, and reads back, with it; a note in it, or a part below it, goes too deep.
TEST_F(FormTextTest, NestingAtTheLimitReadsWritesAndReadsBackAndBeyondItIsNotWritten) {
    TPart Root(nullptr);
    LoadForm(Nested(MaxStreamNesting - 1, false), &Root);
    EXPECT_EQ(Root.ComponentCount(), MaxStreamNesting - 1);
    const String Written = Save(&Root);
    EXPECT_EQ(ToBinary(ToText(Written)), Written);
    TPart Again(nullptr);
    LoadForm(Written, &Again);
    EXPECT_EQ(Save(&Again), Written);

    for (bool Note : {true, false}) {
        TPart Copy(nullptr);
        LoadForm(Written, &Copy);
        auto* Innermost = static_cast<TPart*>(Copy.Components(Copy.ComponentCount() - 1));
        if (Note)
            Innermost->Notes.Add();
        else
            AddPart(&Copy, "Deeper", Innermost);
        try {
            Save(&Copy);
            ADD_FAILURE() << "written";
        } catch (const EWriteError& E) {
            EXPECT_EQ(E.Message(), NestingTooDeep());
        }
    }
}

TEST_F(FormTextTest, SiblingsReadFromAFormDoNotHearOfEachOther) {
    const Integer Count = 5000;
    String Form = "object Board: TPart\n";
    for (Integer I = 0; I < Count; ++I) Form += "  object TListener\n  end\n";
    Form += "end\n";
    TPart Root(nullptr);
    TListener::Heard = 0;
    LoadForm(Form, &Root);
    EXPECT_EQ(Root.ComponentCount(), Count);
    EXPECT_LT(TListener::Heard, 2 * Count) << "each newcomer told to all the others";
}

}  // namespace
