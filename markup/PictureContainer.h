// The picture store the markup renderer draws from: named pictures of a container, and the
// cache of pictures loaded from "://" addresses. The store's unit fills these in; the renderer
// relies only on the lookups declared here.
#pragma once
#include "platform/core/Component.h"
#include "platform/forms/Graphics.h"

class TPictureContainer : public TComponent {
public:
    using TComponent::TComponent;
    // The picture of that name, or nullptr.
    virtual TGraphic* FindPicture(const String& Name) = 0;
};

class THTMLPictureCache {
public:
    virtual ~THTMLPictureCache() = default;
    // The first picture recorded under ID (case-sensitive), or nullptr.
    virtual TGraphic* FindPicture(const String& ID) = 0;
    // Appends a picture loaded at once from URL and recorded under it; an address it may not
    // or cannot load leaves the picture empty.
    virtual TGraphic* AddPicture(const String& URL) = 0;
};
