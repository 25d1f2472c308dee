// The window a page floats in when it is undocked.
#pragma once

#include "pages/VazOfficePagerTypes.h"
#include "platform/forms/Forms.h"

class IFloatingPagerWindow {
public:
    static constexpr const char* IID = "{26C994ED-F15A-4CBC-92FF-5DD24E3D24C6}";
    virtual ~IFloatingPagerWindow() = default;
    virtual TVazOfficePager* VazPager() = 0;
    virtual void SetVazPager(TVazOfficePager* Value) = 0;
};

// The window a page floats in.
class TFloatingPagerWindow : public TForm, public IFloatingPagerWindow {
public:
    using TForm::TForm;
    TVazOfficePager* VazPager() override { return FVazPager; }
    void SetVazPager(TVazOfficePager* Value) override { FVazPager = Value; }

private:
    TVazOfficePager* FVazPager = nullptr;
};

// Makes a floating window owned by AOwner: a form that implements IFloatingPagerWindow.
using TFloatingPagerWindowClass = std::function<TForm*(TComponent* AOwner)>;
