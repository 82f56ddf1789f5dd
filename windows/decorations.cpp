// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/decorations.h"

#include "windows/layout_scale.h"
#include "windows/resource_ids.h"
#include "windows/system_colours.h"

#include <algorithm>

namespace kvizor::windows {
namespace {

constexpr const wchar_t* pictureClass = L"KvizorPicture";
constexpr const wchar_t* bevelClass = L"KvizorBevel";
constexpr const wchar_t* shapeClass = L"KvizorShape";

// The window's dots per inch are kept in its extra bytes.
LayoutScale scaleOf(HWND window) { return LayoutScale(static_cast<int>(GetWindowLongPtrW(window, 0))); }

// A frame line is as many device pixels wide as one layout pixel covers, rounded.
int lineWidth(HWND window) { return std::max(1, scaleOf(window).pixels(1)); }

void fill(HDC dc, RECT rect, COLORREF colour)
{
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

struct Background {
    const void* pixels = nullptr;
    LayoutSize size;
};

Background compiledBackground()
{
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(KVIZOR_BACKGROUND), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (!found) return {};
    const LayoutSize size{backgroundShown.width, backgroundShown.height};
    if (SizeofResource(module, found) != static_cast<DWORD>(size.width) * static_cast<DWORD>(size.height) * 4) return {};
    const HGLOBAL loaded = LoadResource(module, found);
    return {loaded ? LockResource(loaded) : nullptr, size};
}

void paintPicture(HWND window, HDC dc)
{
    // The region the form shows, drawn straight from the resource: the box starts
    // before the form, so the region starts inside the box.
    static const Background background = compiledBackground();
    if (!background.pixels) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = background.size.width;
    info.bmiHeader.biHeight = -background.size.height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const LayoutScale scale = scaleOf(window);
    const int left = scale.pixels(backgroundShown.left);
    const int top = scale.pixels(backgroundShown.top);
    if (scale.dpi() == designDpi) {
        // Pixel for pixel: a plain copy, the quickest.
        SetDIBitsToDevice(dc, left, top, background.size.width, background.size.height, 0, 0, 0,
                          background.size.height, background.pixels, &info, DIB_RGB_COLORS);
        return;
    }
    SetStretchBltMode(dc, HALFTONE);
    StretchDIBits(dc, left, top, scale.pixels(background.size.width), scale.pixels(background.size.height), 0, 0,
                  background.size.width, background.size.height, background.pixels, &info, DIB_RGB_COLORS, SRCCOPY);
}

void paintBevel(HWND window, HDC dc)
{
    RECT client;
    GetClientRect(window, &client);
    const int line = lineWidth(window);
    const LONG right = client.right;
    const LONG bottom = client.bottom;
    const COLORREF shadow = colourRef(bevelShadow);
    fill(dc, {0, 0, right - line, line}, shadow);
    fill(dc, {0, 0, line, bottom - line}, shadow);
    const COLORREF highlight = colourRef(bevelHighlight);
    fill(dc, {right - line, 0, right, bottom}, highlight);
    fill(dc, {0, bottom - line, right, bottom}, highlight);
}

void paintShape(HWND window, HDC dc)
{
    RECT client;
    GetClientRect(window, &client);
    const int line = lineWidth(window);
    const COLORREF outline = colourRef(shapeOutline);
    fill(dc, client, outline);
    fill(dc, {line, line, client.right - line, client.bottom - line}, colourRef(shapeFill));
}

// Only the bevel's frame belongs to its window.
void keepFrameOnly(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    const int line = lineWidth(window);
    HRGN frame = CreateRectRgn(0, 0, client.right, client.bottom);
    HRGN inside = CreateRectRgn(line, line, client.right - line, client.bottom - line);
    CombineRgn(frame, frame, inside, RGN_DIFF);
    DeleteObject(inside);
    SetWindowRgn(window, frame, TRUE);  // the window owns the region from here on
}

template <void (*paint)(HWND, HDC)>
LRESULT CALLBACK decorationProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        paint(window, dc);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_SIZE:
        if (paint == paintBevel) keepFrameOnly(window);
        InvalidateRect(window, nullptr, FALSE);
        break;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

}  // namespace

void registerDecorations(HINSTANCE instance)
{
    registerClass(instance, pictureClass, decorationProcedure<paintPicture>);
    registerClass(instance, bevelClass, decorationProcedure<paintBevel>);
    registerClass(instance, shapeClass, decorationProcedure<paintShape>);
}

const wchar_t* decorationClass(ControlClass kind)
{
    switch (kind) {
    case ControlClass::picture: return pictureClass;
    case ControlClass::bevel: return bevelClass;
    case ControlClass::shape: return shapeClass;
    default: return nullptr;
    }
}

void setDecorationDpi(HWND decoration, int dpi)
{
    SetWindowLongPtrW(decoration, 0, dpi);
    // Its lines' width, and a bevel's region with them, follow the new scale.
    SendMessageW(decoration, WM_SIZE, 0, 0);
}

}  // namespace kvizor::windows
