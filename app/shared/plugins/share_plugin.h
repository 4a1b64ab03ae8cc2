#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/shared/enums/enum_sharing_mode.h"

// What a share produced: the saved file's path or the download link, and the target used.
struct SharePluginResponse {
    QString text;
    EnumSharingMode mode = EnumSharingMode::SO;
};

class SharePlugin {
public:
    virtual ~SharePlugin() = default;
    // None when there was nothing to share or the operator cancelled. Without a mode the
    // adapter cannot ask (asking is a flow of the screen: askAndShare).
    virtual std::optional<SharePluginResponse> shareFiles(const QStringList& files, const QString& title,
                                                          std::optional<EnumSharingMode> mode = std::nullopt) = 0;

    // On the user-interface thread: asks the operator for the target, then shares. An
    // adapter that cannot ask shares without a mode.
    virtual QCoro::Task<std::optional<SharePluginResponse>> askAndShare(QStringList files, QString title);

    // On the user-interface thread: shares to `mode`, awaiting the dialogs it opens (the save
    // picker). By default the plain share.
    virtual QCoro::Task<std::optional<SharePluginResponse>> shareFilesAsync(QStringList files, QString title,
                                                                            EnumSharingMode mode);

    // The adapter of this platform, made at first use and kept for the life of the process.
    static SharePlugin& instance();
};

// The screens and services a share goes through. The share-target dialog and the cloud upload
// belong to the interface kit and the cloud clients, which register them here; the save dialog
// defaults to the system's.
struct ShareEnvironment {
    // Whether the application's top-level screen stack exists.
    std::function<bool()> hasScreen;
    // The share-target dialog: the chosen target, none when cancelled.
    std::function<QCoro::Task<std::optional<EnumSharingMode>>()> askMode;
    // Uploads the files (one as it is, several zipped under the title): the download link, or none.
    std::function<std::optional<QString>(const QStringList& files, const QString& title, EnumSharingMode mode)> upload;
    // Shows the download link with the title.
    std::function<void(const QString& link, const QString& title)> showDownloadLink;
    // The save dialog: dialog title and proposed file name; the chosen path, null when cancelled.
    std::function<QCoro::Task<QString>(const QString& caption, const QString& proposedName)> askSavePath;
    // The folder dialog: dialog title; the chosen folder, null when cancelled.
    std::function<QCoro::Task<QString>(const QString& caption)> askFolder;
    // Tells the operator a file was saved and offers to open it.
    std::function<void(const QString& path)> showOpenFile;
    // Opens a file with the system's default application; false when none can.
    std::function<bool(const QString& path)> openFile;

    // On the user-interface thread: runs `upload` on a worker, so the screens stay alive while
    // the file travels; its failure is raised here. None without an upload or a link.
    QCoro::Task<std::optional<QString>> uploadOffUiThread(QStringList files, QString title, EnumSharingMode mode) const;
};

class SharePluginFilePicker : public SharePlugin {
public:
    explicit SharePluginFilePicker(ShareEnvironment environment);
    std::optional<SharePluginResponse> shareFiles(const QStringList& files, const QString& title,
                                                  std::optional<EnumSharingMode> mode = std::nullopt) override;
    QCoro::Task<std::optional<SharePluginResponse>> askAndShare(QStringList files, QString title) override;
    QCoro::Task<std::optional<SharePluginResponse>> shareFilesAsync(QStringList files, QString title,
                                                                    EnumSharingMode mode) override;
    ShareEnvironment& environment() { return environment_; }

    static ShareEnvironment defaultEnvironment();

    // Copies `source` to `chosen` (the operator's choice; empty when cancelled).
    static SharePluginResponse saved(const QString& source, const QString& chosen, EnumSharingMode mode);

private:
    // What a save asks for: the file itself, or the files zipped under the title.
    static QString sourceOf(const QStringList& files, const QString& title);

    ShareEnvironment environment_;
};
