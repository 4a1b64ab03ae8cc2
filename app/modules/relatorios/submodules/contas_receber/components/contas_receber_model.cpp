#include "app/modules/relatorios/submodules/contas_receber/components/contas_receber_model.h"

#include "app/modules/relatorios/submodules/contas_receber/components/conta_receber_delegate.h"

void ContasReceberModel::setContas(const QList<ContaReceberLinha>& contas) {
    beginResetModel();
    contas_ = contas;
    endResetModel();
}

QVariant ContasReceberModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= contas_.size() || role != Qt::DisplayRole) return {};
    QStringList textos;
    for (const ContaReceberDelegate::Linha& linha : ContaReceberDelegate::linhas(contas_.at(index.row())))
        textos << linha.esquerda << linha.direita;
    return textos.join(QStringLiteral(" | "));
}
