#pragma once

#include <QFileInfo>
#include <QList>
#include <QString>

// The copy of the database taken before the device joins a centralised base, written back
// when the operator cancels the activation. At most one is pending
// (backup_ativacao_cloud/ponto_restauracao.db beside the database); used ones keep a
// time-stamped name until start-up housekeeping removes them.
class SQFlitePontoDeRestauracao {
public:
    // Works out the folder and file names, closing the shared connection first when asked.
    static void carregar(bool fecharAntes);
    // Takes a restore point unless one is pending.
    static void criar();
    static bool backupJaExiste();
    // Writes the pending restore point back over the database and renames it. Throws
    // "Arquivo de backup não encontrado." when none is pending.
    static void restaurar();
    static void renomearComTimestamp();
    static QList<QFileInfo> pontosRestauracao();

    static QString pastaPontos();
    static QString arquivoPonto();

    // The waits let the file system settle around the copies; tests shorten them.
    static void setEsperaMsForTesting(int criarMs, int restaurarMs);
};
