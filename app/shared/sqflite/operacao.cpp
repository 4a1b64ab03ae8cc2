/*
 * Maps a write's kind to fixed texts through two independent switches that hold no state.
 */
#include "app/shared/sqflite/operacao.h"

QString OperacaoExtension::name(Operacao operacao) {
    switch (operacao) {
    case Operacao::Insert: return QStringLiteral("insert");
    case Operacao::Update: return QStringLiteral("update");
    case Operacao::Delete: return QStringLiteral("delete");
    }
    // Reached only by a value cast from outside the enumerators; gives a null string.
    return {};
}

QString OperacaoExtension::verbo(Operacao operacao) {
    switch (operacao) {
    case Operacao::Insert: return QStringLiteral("salvar");
    case Operacao::Update: return QStringLiteral("atualizar");
    case Operacao::Delete: return QStringLiteral("excluir");
    }
    return {};
}
