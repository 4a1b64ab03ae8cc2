/*
 * Keeps one restore point of the database in a folder beside it, copies it back on request and
 * then archives it under a timestamped name. The paths live in one process-wide state that
 * carregar fills; until it has run they are empty, which counts as having no restore point. criar
 * and restaurar call it themselves, while the listing and the existence check rely on an earlier
 * call.
 */
#include "app/shared/sqflite/sqflite_ponto_de_restauracao.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>
#include <mutex>

#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqlite_file_copy.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

struct PontoRestauracaoState {
    std::mutex mutex;
    QString pasta;
    QString arquivo;
    QString arquivoTimestamp;
    int esperaCriarMs = 2000;
    int esperaRestaurarMs = 1000;
};

PontoRestauracaoState& pontoRestauracaoState() {
    static PontoRestauracaoState state;
    return state;
}

void pontoRestauracaoEsperar(int ms) {
    // The check also keeps a negative wait from turning into a huge unsigned one.
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace

void SQFlitePontoDeRestauracao::carregar(bool fecharAntes) {
    SQFLiteHelper helper;
    const QString dbPath = helper.getFileDb(fecharAntes)->fileName();
    PontoRestauracaoState& state = pontoRestauracaoState();
    std::lock_guard guard(state.mutex);
    // The folder follows the working folder of the moment, which tests move around.
    state.pasta = QFileInfo(dbPath).absolutePath() + QStringLiteral("/backup_ativacao_cloud/");
    QDir().mkpath(state.pasta);
    state.arquivo = state.pasta + QStringLiteral("ponto_restauracao.db");
    // The stamp is the moment of this call, so a point archived by restaurar carries the time of
    // the restore, not of its creation.
    state.arquivoTimestamp = state.pasta + QStringLiteral("ponto_restauracao_") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
                             QStringLiteral(".db");
}

QString SQFlitePontoDeRestauracao::pastaPontos() {
    std::lock_guard guard(pontoRestauracaoState().mutex);
    return pontoRestauracaoState().pasta;
}

QString SQFlitePontoDeRestauracao::arquivoPonto() {
    std::lock_guard guard(pontoRestauracaoState().mutex);
    return pontoRestauracaoState().arquivo;
}

void SQFlitePontoDeRestauracao::criar() {
    carregar(true);
    // An existing point is kept as it is; a new one needs the old to be renamed or removed first.
    if (backupJaExiste()) return;
    SqliteFileCopy::copy(SQFLiteHelper().getPath(), arquivoPonto());
    pontoRestauracaoEsperar(pontoRestauracaoState().esperaCriarMs);
}

bool SQFlitePontoDeRestauracao::backupJaExiste() {
    const QString arquivo = arquivoPonto();
    return !arquivo.isEmpty() && QFile::exists(arquivo);
}

void SQFlitePontoDeRestauracao::restaurar() {
    carregar(true);
    if (!backupJaExiste()) throw AppException(QStringLiteral("Arquivo de backup não encontrado."));
    SqliteFileCopy::copy(arquivoPonto(), SQFLiteHelper().getPath());
    pontoRestauracaoEsperar(pontoRestauracaoState().esperaRestaurarMs);
    // Renaming comes last, so a copy that throws leaves the point under its usual name. With the
    // default waits a restore pauses twice, 1000 ms before the rename and 1000 ms after it.
    renomearComTimestamp();
}

void SQFlitePontoDeRestauracao::renomearComTimestamp() {
    // Both names are read under one lock, so they come from the same carregar.
    QString arquivo;
    QString destino;
    {
        std::lock_guard guard(pontoRestauracaoState().mutex);
        arquivo = pontoRestauracaoState().arquivo;
        destino = pontoRestauracaoState().arquivoTimestamp;
    }
    if (arquivo.isEmpty() || !QFile::exists(arquivo)) return;
    // QFile::rename does not overwrite, so a file already holding the name must go first.
    if (QFile::exists(destino)) QFile::remove(destino);
    if (!QFile::rename(arquivo, destino))
        throw AppException(QStringLiteral("Não foi possível renomear o ponto de restauração."));
    pontoRestauracaoEsperar(pontoRestauracaoState().esperaRestaurarMs);
}

QList<QFileInfo> SQFlitePontoDeRestauracao::pontosRestauracao() {
    const QString pasta = pastaPontos();
    // Given an empty path, QDir would list the current directory.
    if (pasta.isEmpty()) return {};
    return QDir(pasta).entryInfoList(QDir::Files, QDir::NoSort);
}

void SQFlitePontoDeRestauracao::setEsperaMsForTesting(int criarMs, int restaurarMs) {
    std::lock_guard guard(pontoRestauracaoState().mutex);
    pontoRestauracaoState().esperaCriarMs = criarMs;
    pontoRestauracaoState().esperaRestaurarMs = restaurarMs;
}
