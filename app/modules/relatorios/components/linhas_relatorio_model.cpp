/*
 * Replaces the source of the rows inside a model reset and builds a row's text by calling that
 * source on each request, caching nothing.
 */
#include "app/modules/relatorios/components/linhas_relatorio_model.h"

#include <utility>

#include "pkg_utils/utils/release_off_ui_thread.h"

void LinhasRelatorioModel::setLinhas(int quantidade, std::function<LinhaRelatorio(int)> linha) {
    beginResetModel();
    quantidade_ = quantidade;
    // The rows replaced may hold the last reference to a whole catalogue's records.
    releaseOffUiThread(std::exchange(linha_, std::move(linha)));
    endResetModel();
}

QVariant LinhasRelatorioModel::data(const QModelIndex& index, int role) const {
    // The count starts at 0, so the row function is not called here before setLinhas supplies one.
    if (!index.isValid() || index.row() >= quantidade_ || role != Qt::DisplayRole) return {};
    QStringList textos;
    for (const LinhaRelatorioTexto& l : linha_(index.row())) textos << l.textos;
    return textos.join(QStringLiteral(" | "));
}
