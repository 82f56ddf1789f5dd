// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/temp_folder.h"

#include <random>
#include <stdexcept>
#include <vector>
#include <windows.h>
#include <winternl.h>

namespace kvizor::testing {

// Windows has no mkdtemp: a random name, taken again until the folder it names is
// made anew (create_directory says false for one that is there already).
std::filesystem::path newTempFolder()
{
    std::random_device source;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder = base / ("kvizor-test." + std::to_string(source()));
        if (std::filesystem::create_directory(folder)) return folder;
    }
    throw std::runtime_error("no new temporary folder in " + base.string());
}

namespace {

// The system's table of handles (SystemExtendedHandleInformation), one row a handle
// of any process. GetProcessHandleCount would be the plain call, but wine answers it
// with 0 whatever is open.
constexpr auto extendedHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(64);
constexpr NTSTATUS lengthMismatch = static_cast<NTSTATUS>(0xC0000004L);

struct HandleRow {
    PVOID object;
    ULONG_PTR processId;
    ULONG_PTR handle;
    ULONG grantedAccess;
    USHORT creatorBackTraceIndex;
    USHORT objectTypeIndex;
    ULONG attributes;
    ULONG reserved;
};

struct HandleTable {
    ULONG_PTR count;
    ULONG_PTR reserved;
    HandleRow rows[1];
};

}  // namespace

std::size_t openDescriptorCount()
{
    std::vector<unsigned char> table(std::size_t{1} << 20);
    NTSTATUS status;
    ULONG length = 0;
    while ((status = ::NtQuerySystemInformation(extendedHandleInformation, table.data(),
                                                static_cast<ULONG>(table.size()), &length)) == lengthMismatch)
        table.resize(table.size() * 2);
    if (status != 0) throw std::runtime_error("NtQuerySystemInformation failed");
    const auto* handles = reinterpret_cast<const HandleTable*>(table.data());
    const ULONG_PTR self = ::GetCurrentProcessId();
    std::size_t count = 0;
    for (ULONG_PTR row = 0; row < handles->count; ++row) count += handles->rows[row].processId == self;
    return count;
}

}  // namespace kvizor::testing
