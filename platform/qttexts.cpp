/*
 * Swaps Qt's own translated dialog texts. A function-static pointer holds the installed
 * translator, which every call removes and deletes before, when asked, loading the Chinese one
 * from Qt's translations directory. A failed load leaves no Qt translator installed.
 */
#include "platform/qttexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

bool useQtTexts(bool chinese)
{
    static QTranslator* qtTexts = nullptr;
    if (qtTexts) {
        QCoreApplication::removeTranslator(qtTexts);
        delete qtTexts;
        qtTexts = nullptr;
    }
    if (!chinese)
        return true;
    auto* t = new QTranslator;
    if (!t->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    qtTexts = t;
    return true;
}

}  // namespace platform
