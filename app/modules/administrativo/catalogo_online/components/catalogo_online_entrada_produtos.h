#pragma once

#include <QString>
#include <functional>

class QWidget;

// The "Produtos" entry of the stock and scarcity pages, drawn as every settings entry is: the
// box icon, the title, `subtitulo` (how many products are chosen) and an arrow. `aoTocar` runs
// on a tap; the entry is made anew when its subtitle changes.
QWidget* entradaProdutosCatalogo(const QString& key, const QString& subtitulo, std::function<void(QWidget*)> aoTocar);
