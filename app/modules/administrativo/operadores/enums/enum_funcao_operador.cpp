#include "app/modules/administrativo/operadores/enums/enum_funcao_operador.h"

#include <QSet>

namespace EnumFuncaoOperadorExtension {

namespace {
struct FuncaoInfo {
    EnumFuncaoOperador funcao;
    const char* name;
    const char* descricao;
    const char* detalhe;
};

// In declaration order.
constexpr FuncaoInfo kFuncoes[] = {
    {EnumFuncaoOperador::admin, "admin", "Administrador", "Tem acesso ilimitado a todo o sistema"},
    {EnumFuncaoOperador::supervisor, "supervisor", "Supervisor",
     "Usado apenas para autorizar ações administrativas\nNão pode fazer login no sistema"},
    {EnumFuncaoOperador::gerente, "gerente", "Gerente",
     "Tem acesso aos cadastros, movimentações e relatórios\nNão pode acessar configurações"},
    {EnumFuncaoOperador::caixa, "caixa", "Caixa", "Tem acesso ao caixa, delivery, autoatendimento, mesas e comandas"},
    {EnumFuncaoOperador::atendente, "atendente", "Atendente", "Tem acesso ao autoatendimento, mesas e comandas"},
};

const FuncaoInfo& info(EnumFuncaoOperador funcao) {
    for (const FuncaoInfo& i : kFuncoes)
        if (i.funcao == funcao) return i;
    return kFuncoes[0];
}
}  // namespace

const QList<EnumFuncaoOperador>& values() {
    static const QList<EnumFuncaoOperador> all = [] {
        QList<EnumFuncaoOperador> list;
        for (const FuncaoInfo& i : kFuncoes) list << i.funcao;
        return list;
    }();
    return all;
}

int value(EnumFuncaoOperador funcao) { return static_cast<int>(funcao); }

std::optional<EnumFuncaoOperador> getByValue(std::optional<qint64> stored) {
    if (!stored) return std::nullopt;
    for (const FuncaoInfo& i : kFuncoes)
        if (value(i.funcao) == *stored) return i.funcao;
    return std::nullopt;
}

QString descricao(EnumFuncaoOperador funcao) { return QString::fromUtf8(info(funcao).descricao); }

QString detalhe(EnumFuncaoOperador funcao) { return QString::fromUtf8(info(funcao).detalhe); }

QString toString(EnumFuncaoOperador funcao) {
    return QStringLiteral("EnumFuncaoOperador.") + QString::fromLatin1(info(funcao).name);
}

bool permitirApenasAdministradores(const QList<EnumFuncaoOperador>& funcoes) {
    const QSet<EnumFuncaoOperador> administrativas{EnumFuncaoOperador::admin, EnumFuncaoOperador::supervisor,
                                                   EnumFuncaoOperador::gerente};
    return QSet<EnumFuncaoOperador>(funcoes.begin(), funcoes.end()) == administrativas;
}

}  // namespace EnumFuncaoOperadorExtension
