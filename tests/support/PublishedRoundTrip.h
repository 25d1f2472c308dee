// The round trip every registered component class makes through a form file, walked from its
// table of published properties: made with defaults, written and read back, equal; each
// property set to a value other than its default, written and read back, equal.
//
// A test program runs it for the classes its folder registers:
//     class PublishedTest : public TFormsTest, public ::testing::WithParamInterface<String> {};
//     TEST_P(PublishedTest, RoundTrips) { PublishedRoundTrip::Expect(GetParam()); }
//     INSTANTIATE_TEST_SUITE_P(Markup, PublishedTest, ::testing::ValuesIn(PublishedRoundTrip::ClassesRegisteredBy(
//                                  RegisterMarkupClasses, {RegisterFormsClasses, RegisterGraphicsClasses})));
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <iomanip>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "platform/core/Streaming.h"
#include "platform/forms/Forms.h"
#include "tests/support/FormFiles.h"

namespace PublishedRoundTrip {

// The classes a registration function adds, in alphabetical order. The folders beneath register
// first: their classes are there for references to point at.
inline std::vector<String> ClassesRegisteredBy(void (*Register)(), std::initializer_list<void (*)()> Beneath = {}) {
    for (void (*Lower)() : Beneath) Lower();
    const std::vector<String> Before = RegisteredClasses();
    Register();
    std::vector<String> Added;
    for (const String& Name : RegisteredClasses())
        if (!std::binary_search(Before.begin(), Before.end(), Name)) Added.push_back(Name);
    return Added;
}

// A published property reached from the subject: the object holding it and its row.
struct TReach {
    String Path;
    TPersistent* Object;
    const TPropInfo* Prop;
};

// Every published property of Object and of the objects it holds, by path; with StoredOnly,
// those a form file keeps now.
inline void Walk(TPersistent* Object, const String& Prefix, const std::function<void(const TReach&)>& Visit,
                 bool StoredOnly = false) {
    const TPropTable* Table = Object ? Object->PublishedProperties() : nullptr;
    if (!Table || Prefix.size() > 200) return;
    for (const TPropInfo* Prop : Table->Rows()) {
        if (StoredOnly && Prop->IsStored && !Prop->IsStored(Object)) continue;
        const String Path = Prefix + Prop->Name;
        Visit({Path, Object, Prop});
        if (Prop->Kind == TPropKind::pkObject) Walk(Prop->GetObject(Object), Path + ".", Visit, StoredOnly);
    }
}

// What a form file should keep of Object: its stored properties' values, by path.
inline std::map<String, String> Values(TPersistent* Object) {
    std::map<String, String> Result;
    Walk(
        Object, "",
        [&](const TReach& R) {
            const TPropInfo& P = *R.Prop;
            switch (P.Kind) {
                case TPropKind::pkString:
                    Result[R.Path] = P.GetStr(R.Object);
                    break;
                case TPropKind::pkFloat: {
                    std::ostringstream Text;
                    Text << std::setprecision(17) << P.GetFloat(R.Object);
                    Result[R.Path] = Text.str();
                    break;
                }
                case TPropKind::pkComponent: {
                    auto* Value = dynamic_cast<TComponent*>(P.GetObject(R.Object));
                    Result[R.Path] = Value ? Value->Name() : "nil";
                    break;
                }
                case TPropKind::pkCollection: {
                    auto* Items = dynamic_cast<TCollection*>(P.GetObject(R.Object));
                    Result[R.Path] = std::to_string(Items ? Items->Count() : -1);
                    for (Integer I = 0; Items && I < Items->Count(); ++I)
                        for (const auto& [Name, Value] : Values(Items->Items(I)))
                            Result[R.Path + "[" + std::to_string(I) + "]." + Name] = Value;
                    break;
                }
                case TPropKind::pkObject: {
                    if (auto* Lines = dynamic_cast<TStrings*>(P.GetObject(R.Object))) Result[R.Path] = Lines->Text();
                    break;
                }
                case TPropKind::pkBinary: {
                    TMemoryStream Data;
                    if (P.HasData(R.Object)) P.WriteData(R.Object, &Data);
                    Result[R.Path] = String(static_cast<const char*>(Data.Memory()), size_t(Data.Size()));
                    break;
                }
                default:
                    Result[R.Path] = std::to_string(P.GetOrd(R.Object));
            }
        },
        true);
    return Result;
}

// The paths whose values differ, with both values: empty when the two agree.
inline String Differences(const std::map<String, String>& Read, const std::map<String, String>& Written) {
    String Result;
    std::set<String> Paths;
    for (const auto& [Path, Value] : Read) Paths.insert(Path);
    for (const auto& [Path, Value] : Written) Paths.insert(Path);
    for (const String& Path : Paths) {
        const auto R = Read.find(Path), W = Written.find(Path);
        const String Got = R == Read.end() ? "(none)" : R->second, Want = W == Written.end() ? "(none)" : W->second;
        if (Got != Want) Result += Path + ": read '" + Got + "', written '" + Want + "'; ";
    }
    return Result;
}

// A form holding one component of the class, named "Subject", on the form when it is a control.
struct TSubjectForm {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TComponent* Subject = nullptr;

    explicit TSubjectForm(const String& ClassName) {
        Form->SetName("Form1");
        Subject = FindClass(ClassName)(Form.get());
        Subject->SetName("Subject");
        if (auto* Control = dynamic_cast<TControl*>(Subject)) Control->SetParent(Form.get());
    }
    TSubjectForm(const TSubjectForm& Source, const String& ClassName) : TSubjectForm(ClassName) {
        Load(Save(Source.Form.get()), Form.get());
    }
};

// A value of the property other than Current (and its default), or none.
inline std::optional<Int64> OtherOrdinal(const TPropInfo& P, Int64 Current) {
    const Int64 From = P.Default.value_or(Current);
    if (P.Kind == TPropKind::pkSet) return P.EnumNames.empty() ? std::nullopt : std::optional<Int64>(From ^ 1);
    if (P.Kind == TPropKind::pkBoolean) return From == 0;
    if (P.MinValue == P.MaxValue) return std::nullopt;  // a single value: nothing else to set
    if (From < P.MaxValue) return From + 1;
    return From - 1;
}

// A component the reference can hold, made on Form: the first registered class it takes.
inline bool Refer(const TReach& R, TForm* Form) {
    for (const String& ClassName : RegisteredClasses()) {
        TComponent* Candidate = nullptr;
        try {
            Candidate = FindClass(ClassName)(Form);
            Candidate->SetName("Referred");
            if (auto* Control = dynamic_cast<TControl*>(Candidate); Control && !dynamic_cast<TCustomForm*>(Control))
                Control->SetParent(Form);
        } catch (const Exception&) {
            delete Candidate;
            continue;  // a class that will not sit on this form
        }
        if (R.Prop->SetComponent(R.Object, Candidate) && R.Prop->GetObject(R.Object) == Candidate) return true;
        delete Candidate;
    }
    return false;
}

// Sets the property to another value; false when it cannot be set alone.
inline bool Change(const TReach& R, TForm* Form) {
    const TPropInfo& P = *R.Prop;
    switch (P.Kind) {
        case TPropKind::pkString: {
            const String Value = P.GetStr(R.Object) == "Text" ? "Other text" : "Text";
            P.SetStr(R.Object, Value);
            return P.GetStr(R.Object) == Value;
        }
        case TPropKind::pkFloat: {
            const double Value = P.FloatDefault.value_or(P.GetFloat(R.Object)) + 1.25;
            P.SetFloat(R.Object, Value);
            return P.GetFloat(R.Object) == Value;
        }
        case TPropKind::pkCollection: {
            auto* Items = dynamic_cast<TCollection*>(P.GetObject(R.Object));
            if (!Items) return false;
            Items->Add();
            return true;
        }
        case TPropKind::pkObject: {
            auto* Lines = dynamic_cast<TStrings*>(P.GetObject(R.Object));
            if (!Lines) return false;
            Lines->Add("Line");
            return true;
        }
        case TPropKind::pkComponent: return Refer(R, Form);
        case TPropKind::pkBinary: return false;
        default: {
            const Int64 Current = P.GetOrd(R.Object);
            const std::optional<Int64> Value = OtherOrdinal(P, Current);
            if (!Value) return false;
            P.SetOrd(R.Object, *Value);
            return P.GetOrd(R.Object) != P.Default.value_or(Current);
        }
    }
}

// Every property of Object (and of the objects it holds) that can be set alone set to another
// value; references only with a Form to hold what they point at.
inline void ChangeEvery(TPersistent* Object, TForm* Form = nullptr) {
    Walk(Object, "", [&](const TReach& R) {
        if (Form || R.Prop->Kind != TPropKind::pkComponent) Change(R, Form);
    });
}

// For an Assign whose copy list is the published list: Source changed everywhere, then taken by
// Dest; the paths whose values differ, empty when the copy kept them all.
inline String AssignDifferences(TPersistent* Dest, TPersistent* Source, TForm* Form = nullptr) {
    ChangeEvery(Source, Form);
    Dest->Assign(Source);
    return Differences(Values(Dest), Values(Source));
}

// The properties the form file holds for the subject, as its text form names them.
inline std::set<String> WrittenPaths(TForm* Form) {
    const String S = ToText(Save(Form));
    std::set<String> Paths;
    const size_t Start = S.find("\n  object Subject");
    const size_t End = S.find("\n  end\n", Start);
    for (size_t P = S.find('\n', Start + 1); P < End; P = S.find('\n', P + 1)) {
        const size_t Equals = S.find(" = ", P);
        if (S.compare(P + 1, 4, "    ") == 0 && std::isalpha(static_cast<unsigned char>(S[P + 5])) &&
            Equals < S.find('\n', P + 1))
            Paths.insert(S.substr(P + 5, Equals - P - 5));
    }
    return Paths;
}

// A share of one class's round trips: a class with hundreds of properties takes long under the
// sanitizers, so its properties can be shared out among several tests.
struct TShare {
    String ClassName;
    Integer Index = 0, Count = 1;
};

// Each class in Count shares.
inline std::vector<TShare> InShares(const std::vector<String>& Classes, Integer Count) {
    std::vector<TShare> Shares;
    for (const String& ClassName : Classes)
        for (Integer I = 0; I < Count; ++I) Shares.push_back({ClassName, I, Count});
    return Shares;
}

inline String ShareName(const TShare& Share) {
    return Share.ClassName + "_" + std::to_string(Share.Index + 1) + "of" + std::to_string(Share.Count);
}

// How a share shows in test listings.
inline void PrintTo(const TShare& Share, std::ostream* Out) { *Out << ShareName(Share); }

// The round trips of one class (its defaults in the first share, then every Count-th property);
// properties that could not be set alone are listed in the test's record ("Unchanged").
inline void Expect(const String& ClassName, Integer Share = 0, Integer Count = 1) {
    if (Share == 0) {
        const TSubjectForm Source(ClassName);
        Source.Form->BeginLoading();  // as below: what loading settles is no state a form keeps
        Source.Form->EndLoading();
        const TSubjectForm Read(Source, ClassName);
        EXPECT_EQ(Differences(Values(Read.Subject), Values(Source.Subject)), "") << ClassName << " with its defaults";
        const std::set<String> Written = WrittenPaths(Source.Form.get());
        Walk(
            Source.Subject, "",
            [&](const TReach& R) {
                const TPropInfo& P = *R.Prop;
                const bool AtDefault = (P.GetOrd && P.Default && P.GetOrd(R.Object) == *P.Default) ||
                                       (P.GetFloat && P.FloatDefault && P.GetFloat(R.Object) == *P.FloatDefault);
                if (AtDefault) {
                    EXPECT_EQ(Written.count(R.Path), 0u) << ClassName << "." << R.Path << " equals its default";
                }
            },
            true);
    }
    std::vector<String> Paths;
    {
        const TSubjectForm Probe(ClassName);
        Walk(Probe.Subject, "", [&](const TReach& R) {
            if (R.Prop->Kind != TPropKind::pkObject || dynamic_cast<TStrings*>(R.Prop->GetObject(R.Object)))
                Paths.push_back(R.Path);
        });
    }
    String Unchanged;
    for (size_t I = size_t(Share); I < Paths.size(); I += size_t(Count)) {
        const String& Path = Paths[I];
        const TSubjectForm Source(ClassName);
        bool Changed = false;
        Walk(Source.Subject, "", [&](const TReach& R) {
            if (R.Path == Path) Changed = Change(R, Source.Form.get());
        });
        // What loading would undo (an auto-sized control's size) is no state a form keeps.
        Source.Form->BeginLoading();
        Source.Form->EndLoading();
        if (!Changed) {
            Unchanged += (Unchanged.empty() ? "" : ", ") + Path;
            continue;
        }
        const TSubjectForm Read(Source, ClassName);
        EXPECT_EQ(Differences(Values(Read.Subject), Values(Source.Subject)), "")
            << ClassName << " with " << Path << " changed";
    }
    ::testing::Test::RecordProperty("Unchanged", Unchanged);
}

}  // namespace PublishedRoundTrip
