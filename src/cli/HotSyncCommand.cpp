// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliDocument.h"
#include "cli/CommandOptions.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "platform/Ansi.h"
#include "platform/PlainText.h"
#include "sync/JPilot.h"
#include "sync/hotsync/HotSyncSession.h"
#include "sync/hotsync/NetSyncChannel.h"

#include <iostream>
#include <optional>

namespace tabrix {

namespace {

const char* KindWord(HotSyncItem::Kind kind) {
    switch (kind) {
    case HotSyncItem::Kind::Fetched:
        return "fetched";
    case HotSyncItem::Kind::Installed:
        return "installed";
    case HotSyncItem::Kind::Skipped:
        return "skipped";
    case HotSyncItem::Kind::Failed:
        return "failed";
    }
    return "";
}

// One line per item: "fetched: NAME: PATH", "skipped: NAME: not a Tabrix table". Names and
// reasons come from the handheld, so control characters are shown escaped.
void PrintItem(const HotSyncItem& item) {
    std::ostream& out = item.kind == HotSyncItem::Kind::Failed ? std::cerr : std::cout;
    if (item.kind == HotSyncItem::Kind::Failed) {
        out << "tabrix: ";
    }
    out << KindWord(item.kind) << ": " << EscapeControlCharacters(item.name);
    if (!item.path.empty() && item.kind != HotSyncItem::Kind::Failed) {
        out << ": " << item.path;
    }
    if (!item.detail.empty()) {
        out << " (" << EscapeControlCharacters(item.detail) << ")";
    }
    out << '\n';
}

} // namespace

int RunHotSync(const std::vector<std::string>& arguments) {
    const ParsedArguments parsed = ParseArguments(arguments, HotSyncOptions);
    if (!parsed.error.empty()) {
        return UsageError(parsed.error);
    }
    if (!parsed.operands.empty()) {
        return UsageError("hotsync takes no file: tabrix hotsync [--listen ADDR[:PORT]] "
                          "[--user NAME] [--backup DIR]");
    }
    ListenAddress listen{"127.0.0.1", NetSyncPort};
    if (const std::string* value = parsed.Value("--listen")) {
        const std::optional<ListenAddress> address = ParseListenAddress(*value);
        if (!address) {
            return UsageError("--listen takes ADDR or ADDR:PORT, not '" + *value + "'");
        }
        listen = *address;
    }
    HotSyncPlan plan;
    plan.environment = HandheldEnvironment::FromProcess();
    if (const std::string* user = parsed.Value("--user")) {
        plan.user = Utf8ToAnsi(*user);
    }
    if (const std::string* backup = parsed.Value("--backup")) {
        if (backup->empty()) {
            return UsageError("--backup needs a folder");
        }
        plan.backupFolder = *backup;
    }
    if (!HandheldCopiesFolder(plan.environment)) {
        std::cerr << "tabrix: hotsync needs the user's home folder: neither HOME nor "
                     "XDG_DATA_HOME is set to an absolute path\n";
        return 1;
    }

    NetSyncListener listener;
    if (!listener.Listen(listen.address, listen.port)) {
        std::cerr << "tabrix: " << listener.Problem() << '\n';
        return 1;
    }
    if (!IsLoopbackAddress(listen.address)) {
        std::cerr << "tabrix: warning: HotSync has no password: anyone on the network of "
                  << listen.address << " can connect while this listens\n";
    }
    std::cout << "listening: " << listen.address << " port " << listener.Port() << std::endl;
    const int fd = listener.Accept(nullptr);
    // One session at a time: nobody else gets in while this one runs.
    listener.Close();
    if (fd < 0) {
        std::cerr << "tabrix: no handheld connected\n";
        return 1;
    }
    HotSyncReport report;
    {
        NetSyncChannel channel(fd, DefaultReplyDeadline);
        report = RunHotSync(channel, plan);
    }
    if (report.connected) {
        std::cout << "user: " << EscapeControlCharacters(AnsiToUtf8(report.user.name)) << " (id "
                  << report.user.userId << ")\n";
    }
    for (const HotSyncItem& item : report.items) {
        PrintItem(item);
    }
    for (const HandheldChange& change : HandheldChangesAfterSync(report, plan.environment)) {
        std::cout << "handheld: " << EscapeControlCharacters(change.name) << ": "
                  << HandheldChangeText(change);
        if (!change.installedNow && (change.records > 0 || change.fields > 0)) {
            std::cout << " (base " << change.basePath << ", copy " << change.copyPath << ")";
        }
        std::cout << '\n';
    }
    if (!report.failure.empty()) {
        std::cerr << "tabrix: hotsync: " << EscapeControlCharacters(report.failure) << '\n';
    }
    return report.Ok() ? 0 : 1;
}

} // namespace tabrix
