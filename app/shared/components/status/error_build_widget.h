#pragma once

#include <QCoroTask>
#include <QString>
#include <QWidget>

class SharePlugin;

// Drawn in place of a screen piece that failed to build: a plain notice, and "COMPARTILHAR"
// to send the daily log files to whoever supports the installation.
class ErrorBuildWidget : public QWidget {
    Q_OBJECT
public:
    ErrorBuildWidget(const QString& error, const QString& stackTrace, QWidget* parent = nullptr);
    ErrorBuildWidget(const QString& error, const QString& stackTrace, SharePlugin& share,
                     QWidget* parent = nullptr);

    static inline const QString kImage = QStringLiteral("images/erro_inesperado.png");

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> compartilhar();
    void fitImage();

    QString error_;
    QString stackTrace_;
    SharePlugin& share_;
    class QLabel* image_;
};
