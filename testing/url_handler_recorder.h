#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the place of the system's handler of the given schemes while it lives (through
// QDesktopServices::setUrlHandler), recording every address the program asks to open. A scheme
// left out has no handler, as on a system without one.
class UrlHandlerRecorder : public QObject {
    Q_OBJECT
public:
    explicit UrlHandlerRecorder(QStringList schemes = {QStringLiteral("https"), QStringLiteral("http"),
                                                       QStringLiteral("file"), QStringLiteral("javascript")});
    ~UrlHandlerRecorder() override;

    // From now on every address of its schemes fails to open, as on a system where nothing opens
    // it: the handler names a method this class lacks, so QDesktopServices::openUrl answers false
    // (and Qt logs one "No such method" warning for each such request).
    void recusar();

    QList<QUrl> abertos;

public slots:
    void abrir(const QUrl& endereco);

private:
    QStringList schemes_;
};
