// The Office pager's enumerations and events.
#pragma once

#include <functional>
#include <vector>

#include "pages/PageStylers.h"
#include "platform/forms/Controls.h"

class TVazOfficePager;
class TVazOfficePage;
class TCustomVazOfficePagerStyler;

enum class TImagePosition { ipLeft, ipTop, ipRight, ipBottom };
enum class TVazTabShape { tsRectangle, tsLeftRamp, tsRightRamp, tsLeftRightRamp };
using TTabRounding = Byte;  // 0 to 8
enum class TArrowDirection { arrUp, arrDown, arrLeft, arrRight };
enum class TCloseOnTabPos { cpRight, cpLeft };
enum class TCloseButtonLook { cblOffice, cblChrome };

// The identifiers form files write (VazOfficePagerPublished.cpp).
template <>
const std::vector<String>& EnumIdents<TImagePosition>();
template <>
const std::vector<String>& EnumIdents<TVazTabShape>();
template <>
const std::vector<String>& EnumIdents<TCloseOnTabPos>();
template <>
const std::vector<String>& EnumIdents<TCloseButtonLook>();

using TOnClosePage = std::function<void(TObject* Sender, Integer PageIndex, bool& Allow)>;
using TOnClosedPage = std::function<void(TObject* Sender, Integer PageIndex)>;
using TClosedListClick = std::function<void(TObject* Sender, Integer X, Integer Y)>;
using TOnPageListClick = std::function<void(TObject* Sender, Integer X, Integer Y)>;
using TDrawTabEvent = std::function<void(TObject* Sender, Integer TabIndex, const TRect& TabRect)>;
using TPageEvent = std::function<void(TObject* Sender, TVazOfficePage* APage)>;
using TTabMovedEvent = std::function<void(TObject* Sender, Integer FromPos, Integer ToPos)>;
using TTabClickEvent = std::function<void(TObject* Sender, Integer PageIndex)>;
using TTabEvent = std::function<void(TObject* Sender, Integer PageIndex)>;
using TTabEditDoneEvent = std::function<void(TObject* Sender, Integer PageIndex, String& Value)>;
using TTabUndockingEvent = std::function<void(TObject* Sender, TVazOfficePage* APage, bool& Allow)>;

// The status bar, panel and toolbar units have classes, routines and types of these names that
// differ.
namespace VazOfficePager {

enum class TGradientDirection { gdHorizontal, gdVertical };

}  // namespace VazOfficePager

template <>
const std::vector<String>& EnumIdents<VazOfficePager::TGradientDirection>();

namespace VazOfficePager {

using TTabChangingEvent = std::function<void(TObject* Sender, Integer FromPage, Integer ToPage, bool& AllowChange)>;
using PageStylers::TDbgList;

}  // namespace VazOfficePager
