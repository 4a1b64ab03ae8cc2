/*
 * Turns a colour number into text, cutting alpha by digit position.
 */
#include "pkg_utils/extensions/int_extension.h"

namespace IntExtension {

QString toColorHex(qint64 value) {
    return u'#' + QString::number(value, 16).toUpper().mid(2);
}

}  // namespace IntExtension
