#include "app/modules/relatorios/components/linhas_relatorio_model.h"

void LinhasRelatorioModel::setLinhas(int quantidade, std::function<LinhaRelatorio(int)> linha) {
    beginResetModel();
    quantidade_ = quantidade;
    linha_ = std::move(linha);
    endResetModel();
}

QVariant LinhasRelatorioModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= quantidade_ || role != Qt::DisplayRole) return {};
    QStringList textos;
    for (const LinhaRelatorioTexto& l : linha_(index.row())) textos << l.textos;
    return textos.join(QStringLiteral(" | "));
}
