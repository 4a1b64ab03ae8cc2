/*
 * Keeps one process-wide package name, PL_010d until replaced, and guards its reads and writes
 * with a single mutex.
 */
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"

#include <QMutex>

namespace nfe_layout_impl {

QMutex& pacoteMutex() {
    static QMutex mutex;
    return mutex;
}

QString& pacoteAtual() {
    static QString pacote = QStringLiteral("PL_010d");
    return pacote;
}

} // namespace nfe_layout_impl

namespace NFeLayout {

QString pacoteSchemas() {
    QMutexLocker lock(&nfe_layout_impl::pacoteMutex());
    // The returned copy is made before the lock is released.
    return nfe_layout_impl::pacoteAtual();
}

void setPacoteSchemas(const QString& pacote) {
    QMutexLocker lock(&nfe_layout_impl::pacoteMutex());
    nfe_layout_impl::pacoteAtual() = pacote;
}

} // namespace NFeLayout
