/*
 * Registers itself with QDesktopServices for each scheme and unregisters the same list when
 * destroyed. The slot is found by its name as text, so renaming it breaks the recording without a
 * compile error.
 */
#include "testing/url_handler_recorder.h"

#include <QDesktopServices>

UrlHandlerRecorder::UrlHandlerRecorder(QStringList schemes) : schemes_(std::move(schemes)) {
    for (const QString& scheme : schemes_) QDesktopServices::setUrlHandler(scheme, this, "abrir");
}

UrlHandlerRecorder::~UrlHandlerRecorder() {
    for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
}

void UrlHandlerRecorder::abrir(const QUrl& endereco) { abertos.append(endereco); }

void UrlHandlerRecorder::recusar() {
    for (const QString& scheme : schemes_) QDesktopServices::setUrlHandler(scheme, this, "metodoInexistente");
}
