// The tooltip the pointer raises over a skill bar's art or the minimap: a
// framed panel at the left of the screen with its title and a line of
// level or place in TrueType, an icon row in canvas code text (its code
// keeps the icon's room), the body wrapped to the panel's width (colour
// codes carried into the next rows) and a footer at the right. It stays
// up until another replaces it. The play log tells each tooltip once, as
// the panel shows it: its title, its rows and its size.
#pragma once

#include "Core.h"

class UCanvas;
class UMaterial;

class FTooltipPanel
{
public:
    void Show(const FString& InTitle, const FString& InSubtitle, const FString& InBody,
              const FString& InFooter, UMaterial* InIcon);
    void Draw(UCanvas* Canvas);

    UBOOL bShown = 0;
    FString Title, Subtitle, Body, Footer;
    UMaterial* Icon = nullptr;
    // As last drawn: the body's rows and the panel's size.
    TArray<FString> Rows;
    INT Width = 0, Height = 0;
    static constexpr FLOAT Left = 8.f;
    static constexpr FLOAT Top = 130.f;
    static constexpr FLOAT BodyWidth = 240.f;

private:
    UBOOL bLogged = 0;
};
