// OLE drag and drop within the process: data objects, drop targets registered on windows, and
// the modal loop of DoDragDrop. The interfaces keep the platform's methods with reference counts.
#pragma once
#include <vector>

#include "platform/user/User.h"
#include "platform/win/Shell.h"

inline constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000E), DV_E_FORMATETC = HRESULT(0x80040064),
                         DRAGDROP_S_DROP = 0x00040100, DRAGDROP_S_CANCEL = 0x00040101,
                         DRAGDROP_S_USEDEFAULTCURSORS = 0x00040102,
                         DRAGDROP_E_NOTREGISTERED = HRESULT(0x80040100),
                         DRAGDROP_E_ALREADYREGISTERED = HRESULT(0x80040101);
inline constexpr DWORD DROPEFFECT_NONE = 0, DROPEFFECT_COPY = 1, DROPEFFECT_MOVE = 2, DROPEFFECT_LINK = 4;
inline constexpr DWORD TYMED_HGLOBAL = 1, DVASPECT_CONTENT = 1;

struct POINTL {
    LONG x = 0, y = 0;
};

struct FORMATETC {
    UINT cfFormat = 0;
    void* ptd = nullptr;
    DWORD dwAspect = DVASPECT_CONTENT;
    LONG lindex = -1;
    DWORD tymed = TYMED_HGLOBAL;
};

struct STGMEDIUM {
    DWORD tymed = 0;
    HGLOBAL hGlobal = nullptr;  // the receiver owns it unless pUnkForRelease is set
    void* pUnkForRelease = nullptr;
};
void ReleaseStgMedium(STGMEDIUM* Medium);

class IUnknown {
public:
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

class IDataObject : public IUnknown {
public:
    // A copy of the data in Format, in Medium (HGLOBAL only).
    virtual HRESULT GetData(const FORMATETC* Format, STGMEDIUM* Medium) = 0;
    virtual HRESULT QueryGetData(const FORMATETC* Format) = 0;
    // With Release the object takes Medium's memory, otherwise it copies it.
    virtual HRESULT SetData(const FORMATETC* Format, STGMEDIUM* Medium, BOOL Release) = 0;
    // The formats offered, in the order they were set (the enumerator of the platform as a list).
    virtual HRESULT EnumFormats(std::vector<FORMATETC>& Formats) = 0;
};

class IDropTarget : public IUnknown {
public:
    virtual HRESULT DragEnter(IDataObject* Data, DWORD KeyState, POINTL Pt, DWORD* Effect) = 0;
    virtual HRESULT DragOver(DWORD KeyState, POINTL Pt, DWORD* Effect) = 0;
    virtual HRESULT DragLeave() = 0;
    virtual HRESULT Drop(IDataObject* Data, DWORD KeyState, POINTL Pt, DWORD* Effect) = 0;
};

class IDropSource : public IUnknown {
public:
    // DRAGDROP_S_DROP, DRAGDROP_S_CANCEL, or S_OK to go on.
    virtual HRESULT QueryContinueDrag(BOOL EscapePressed, DWORD KeyState) = 0;
    virtual HRESULT GiveFeedback(DWORD Effect) = 0;
};

HRESULT OleInitialize(void* Reserved);
void OleUninitialize();
HRESULT RegisterDragDrop(HWND Wnd, IDropTarget* Target);  // the window holds a reference
HRESULT RevokeDragDrop(HWND Wnd);
// Runs the drag until Source says drop or cancel: the registered target under the pointer (the
// window's or an ancestor's) hears DragEnter, DragOver, DragLeave and Drop. Effect gets the
// effect the target performed.
HRESULT DoDragDrop(IDataObject* Data, IDropSource* Source, DWORD OkEffects, DWORD* Effect);

// Not in ole32: a data object holding HGLOBAL copies, its reference count 1.
IDataObject* CreateDataObject();
// Puts Text (with its nul) into Data in Format: CF_TEXT, CF_UNICODETEXT (UTF-8 here) or a
// registered format such as "Rich Text Format".
HRESULT SetDataText(IDataObject* Data, UINT Format, const String& Text);
String GetDataText(IDataObject* Data, UINT Format);  // empty when it has none
