#pragma once

#include <QObject>
#include <QVariantMap>

#include "app/shared/components/dialogs/dialog_route.h"

class QLabel;
class QProgressBar;

// The download progress of the application's updater, as the update flow reports it. Each
// record carries "progress" (0 to 1), "downloaded" and "size" (bytes).
class AppUpdatingProgress : public QObject {
    Q_OBJECT
signals:
    void record(const QVariantMap& progress);
    void failed(const QString& error);
    void ended();
};

// Shows the updater's download while it runs. The operator cannot close it; the update flow
// that opened it closes it (or replaces the program).
class AppUpdatingDialog : public DialogRoute {
    Q_OBJECT
public:
    AppUpdatingDialog(QWidget* context, AppUpdatingProgress& progress);

    // The percentage written over the bar: downloaded ÷ size, rounded; "0%" while the total
    // is not known (a size of 0 or less).
    static QString percentText(qint64 downloaded, qint64 size);

    double progress() const { return progress_; }

private:
    void onRecord(const QVariantMap& record);

    double progress_ = 0;
    qint64 size_ = 0;
    qint64 downloaded_ = 0;
    QProgressBar* bar_;
    QLabel* percent_;
};
