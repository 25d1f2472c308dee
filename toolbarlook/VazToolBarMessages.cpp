#include "toolbarlook/VazToolBarMessages.h"

#include "platform/user/User.h"

TColorTones MetroTones = ClearTones();
TColorTones AppButtonTones = ClearTones();

const TToolBarMessages& ToolBarMessages() {
    static const TToolBarMessages Messages = [] {
        TToolBarMessages M;
        for (auto [Id, Name] : {std::pair{&M.TBCompactWinHide, "TBCompactWinHide"},
                                std::pair{&M.TBSetAeroVista, "TBSetAeroVista"},
                                std::pair{&M.TBPSetIgnoreALT, "TBPSetIgnoreALT"},
                                std::pair{&M.TBFUpdateContextMenu, "TBFUpdateContextMenu"},
                                std::pair{&M.TBSetMetro, "TBSetMetro"}, std::pair{&M.TBRevertMetro, "TBRevertMetro"},
                                std::pair{&M.TBSetOffice2013, "TBSetOffice2013"},
                                std::pair{&M.TBShowShortCutHint, "TBShowShortCutHint"}})
            *Id = Word(RegisterWindowMessage(Name));
        return M;
    }();
    return Messages;
}
