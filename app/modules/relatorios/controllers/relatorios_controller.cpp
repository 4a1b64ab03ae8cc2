/*
 * Builds the menu of reports once, at construction, and serves it filtered by the search text.
 * construirMenu turns a table of groups and entries into menu items whose taps open a path through
 * the given callback, or through the app's router when none is given. The search never alters the
 * built menu: menuGruposDisplay filters it anew at each call, and menuChanged tells the screen
 * when to ask again.
 */
#include "app/modules/relatorios/controllers/relatorios_controller.h"

#include <algorithm>

#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

namespace relatorios_controller {

// One row of the menu table, turned into a MenuItem by construirMenu. The title is a UTF-8
// literal, converted only there.
struct Entrada {
    const char* titulo;
    QStringList linhas;
    // The report's segment under the reports module, or an absolute path.
    QString caminho;
    // Empty except for "Extrato de vendas", the one entry that sets it.
    QString key{};
};

}  // namespace relatorios_controller

RelatoriosController::RelatoriosController(Abrir abrir, bool pessoaJuridica)
    : abrir_(std::move(abrir)), pessoaJuridica_(pessoaJuridica) {
    // Must come before construirMenu, because every item copies abrir_ as it stands then; a later
    // change would not reach the menu.
    if (!abrir_) abrir_ = [](const QString& caminho) { Modular::instance().pushNamed(caminho); };
    construirMenu();
}

std::optional<QString> RelatoriosController::setSearch(const std::optional<QString>& text) {
    // Setting the same text again emits nothing. No text and an empty text count as different
    // here, so going from one to the other does emit.
    if (text != search_) {
        search_ = text;
        emit menuChanged();
    }
    return search_;
}

QStringList RelatoriosController::matches() const { return MenuGrupo::palavras(search_); }

QList<MenuGrupo> RelatoriosController::menuGruposDisplay() const {
    // Filters the full menu, so clearing the search brings every group back.
    return MenuGrupo::filtrar(menuGrupos_, search_, true);
}

void RelatoriosController::construirMenu() {
    using relatorios_controller::Entrada;
    // Builds the path of a page from its segment alone. Entries outside this module, such as
    // "Totais em caixa" in pdv, build theirs in the table instead.
    const auto relatorio = [](const char* segmento) { return route().page(QString::fromLatin1(segmento)).to(); };
    struct Grupo {
        const char* titulo;
        QList<Entrada> entradas;
    };
    // The fiscal reports are for a company with a CNPJ alone.
    QList<Entrada> fiscais;
    // For anyone else the list stays empty, and the loop below then drops the whole "Fiscal"
    // group.
    if (pessoaJuridica_) {
        fiscais << Entrada{"Exportar XML das notas fiscais", {"NFC-e", "NF-e"}, relatorio("exportar_xml")}
                << Entrada{"Notas fiscais", {"Notas fiscais de emissão própria"}, relatorio("notas_fiscais")};
    }
    const QList<Grupo> grupos{
        {"Comercial",
         {{"Comissões sobre vendas", {"Por usuário", "Ticket médio"}, relatorio("comissoes")},
          {"Deliveries finalizados", {"Por entregadores", "Por clientes", "Por período"}, relatorio("deliverys_finalizados")},
          {"Evolução de vendas", {"Por hora", "Por dia do mês", "Por dia da semana", "Por mês"}, relatorio("evolucao_vendas")},
          {"Extrato de devoluções de vendas", {}, relatorio("devolucao_vendas")},
          {"Extrato de vendas", {}, relatorio("vendas"), QStringLiteral("MenuItemExtratoVendas")},
          {"Margem bruta de vendas", {"Diferença entre valor de venda e custo de produtos"}, relatorio("margem_bruta_sobre_vendas")},
          {"Taxas de serviço", {"Para mesas e comandas"}, relatorio("taxas_servico")},
          {"Vendas por produto", {}, relatorio("vendas_por_produto")}}},
        {"Controle de Crediário", {{"Contas a receber", {"Ativas e liquidadas"}, relatorio("contas_receber")}}},
        {"Operações de Caixa",
         {{"Totais em caixa", {"Fechamentos de caixa", "Negociação", "Sangria", "Suprimento"},
           route().module(QStringLiteral("pdv")).page(QStringLiteral("fechamento_caixa")).to()},
          {"Totais por forma de pagamento", {"Negociação", "Sangria", "Suprimento"}, relatorio("totais_por_forma_pagamento")}}},
        {"Estoque",
         {{"Balanço de estoque", {"Extrato das contagens de estoque por produto"}, relatorio("estoque_balanco")},
          {"Devolução para fornecedor", {"Extrato das devoluções de produtos para fornecedor"}, relatorio("devolucao_fornecedor")},
          {"Estoque de produtos", {"Estoque atual", "Inventário de estoque", "Custo total"}, relatorio("rel_estoque")},
          {"Estoque mínimo", {"Relação de produtos com estoque abaixo do mínimo"}, relatorio("estoque_minimo")}}},
        {"Fiscal", fiscais},
    };
    menuGrupos_.clear();
    for (const Grupo& grupo : grupos) {
        // A group without entries would show as a title with nothing under it.
        if (grupo.entradas.isEmpty()) continue;
        MenuGrupo menu{QString::fromUtf8(grupo.titulo), true, {}};
        for (const Entrada& entrada : grupo.entradas) {
            MenuItem item;
            item.key = entrada.key;
            item.title = QString::fromUtf8(entrada.titulo);
            // Left unset, not set to an empty list, when the entry has no lines.
            if (!entrada.linhas.isEmpty()) item.subTitle = entrada.linhas;
            // Callback and path are captured by value: the table is local to this method, and a
            // tap comes long after it is gone.
            item.onTap = [abrir = abrir_, caminho = entrada.caminho](QWidget*) { abrir(caminho); };
            menu.items << item;
        }
        // Entries are sorted inside their group by title without accents, so their order in the
        // table doesn't matter unless two titles compare equal. The groups themselves keep the
        // table's order.
        std::stable_sort(menu.items.begin(), menu.items.end(), [](const MenuItem& a, const MenuItem& b) {
            return MenuItem::semAcentos(a.title) < MenuItem::semAcentos(b.title);
        });
        menuGrupos_ << menu;
    }
}
