#pragma once

#include <QDateTime>
#include <QString>

// One audit row as read back; the JSON texts stay text. Null texts are absent values.
struct RegistroAuditoriaDto {
    qint64 id = 0;
    QString tabela;
    QString idRegistro;
    QString idOperador;
    QString operacao;
    QDateTime dataHora;
    QString dadosAnteriores;
    QString dadosNovos;
};
