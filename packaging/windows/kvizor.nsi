; SPDX-FileCopyrightText: 2026 The Kvizor developers
; SPDX-License-Identifier: GPL-3.0-or-later
;
; The Windows installer of Kvizor, for one user, without an administrator's rights:
; the program into %LOCALAPPDATA%\Programs\Kvizor, a Start-menu shortcut "Kvizor" that
; starts the quiz in the user's Documents\Kvizor, the sample dictionary there unless
; one is there already, and an uninstaller that takes the program and the shortcut
; away and leaves the user's Documents\Kvizor as it is. Silent with /S, both ways.
;
; build-installer.sh defines VERSION, PROGRAM (kvizor.exe), SAMPLE (slovnik.txt),
; LICENCE_FILE and OUTPUT.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; The files' times are not kept, so that two builds of the same files are the same
; bytes.
SetDateSave off

!define PRODUCT "Kvizor"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

Name "${PRODUCT}"
OutFile "${OUTPUT}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
ShowInstDetails nevershow
ShowUninstDetails nevershow
XPStyle on
ManifestDPIAware true

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "The Kvizor developers"
VIAddVersionKey /LANG=0 "LegalCopyright" "2026 The Kvizor developers, GPL-3.0-or-later"

LicenseData "${LICENCE_FILE}"
Page license
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Kvizor"
    ; For this user only: his Start menu, his Documents.
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "/oname=kvizor.exe" "${PROGRAM}"
    ; The sample as installed, beside the program.
    File "/oname=slovnik.txt" "${SAMPLE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The user's quiz folder with the sample, which is the user's from then on: a
    ; dictionary already there is never replaced, by a second installation either.
    CreateDirectory "$DOCUMENTS\${PRODUCT}"
    SetOverwrite off
    File "/oname=$DOCUMENTS\${PRODUCT}\slovnik.txt" "${SAMPLE}"
    SetOverwrite on

    ; The program reads slovnik.txt from the folder it is started in.
    SetOutPath "$DOCUMENTS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\kvizor.exe" "" "$INSTDIR\kvizor.exe" 0 SW_SHOWNORMAL "" \
        "English-Slovak vocabulary trainer"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Kvizor developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kvizor.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$INSTDIR\kvizor.exe"
    Delete "$INSTDIR\slovnik.txt"
    Delete "$INSTDIR\uninstall.exe"
    ; Last, and only if empty: whatever the user put there stays.
    RMDir "$INSTDIR"
    ; $DOCUMENTS\Kvizor is the user's and stays, dictionary and all.
SectionEnd
