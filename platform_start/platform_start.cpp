// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform_start/platform_start.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kvizor {
namespace {

bool isSocket(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

struct HeldMessage {
    QtMsgType type;
    QString text;
    // Where it came from, kept: Qt's context only points at them.
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
};

// The watch's state: message handlers are plain functions.
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage>* heldMessages = nullptr;
std::string programName;

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt aborts once this returns; the platform never started.
        const char* display = std::getenv("DISPLAY");
        const std::string where = display && *display ? std::string("DISPLAY=") + display : "DISPLAY is not set";
        std::fprintf(stderr, "%s: no display could be opened (%s)\n", programName.c_str(), where.c_str());
        std::fflush(stderr);
        ::_exit(1);
    }
    heldMessages->append({type, text, context.file, context.line, context.function, context.category});
}

}  // namespace

void preventSessionBusLaunch()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    const QByteArray runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
    if (!runtimeFolder.isEmpty() && isSocket(runtimeFolder.toStdString() + "/bus")) return;
    // An address that always exists and is never a bus: connecting fails at once,
    // and nothing is launched.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
}

PlatformStartWatch::PlatformStartWatch(const char* programPath)
{
    const std::string path = programPath && *programPath ? programPath : "kvizor";
    programName = path.substr(path.find_last_of('/') + 1);
    heldMessages = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(holdOrFail);
}

PlatformStartWatch::~PlatformStartWatch()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : *heldMessages) {
        const QMessageLogContext context(held.file.constData(), held.line, held.function.constData(),
                                         held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    delete heldMessages;
    heldMessages = nullptr;
}

}  // namespace kvizor
