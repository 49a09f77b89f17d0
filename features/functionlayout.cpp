/*
 * Trims the profile's Function Setting layout to the controls that exist: every name list keeps
 * only names that have a row, or that are the power-on message box or the Save button. An Enter
 * target survives only when both its source and its target survive.
 */
#include "features/functionlayout.h"

#include "image/functionpage.h"
#include "image/profile.h"

FunctionLayout functionLayout(const Profile& profile)
{
    FunctionLayout l = profile.features.functionLayout;
    const FieldRows rows = functionRows(profile);
    const auto has = [&rows](const QString& name) {
        return name == PowerOnMessageBox || name == SaveButtonName || findRow(rows, name);
    };
    for (QStringList* names : {&l.leftColumn, &l.voxFrame, &l.powerFrame, &l.checks, &l.pttPage, &l.tabOrder})
        names->erase(std::remove_if(names->begin(), names->end(), [&has](const QString& n) { return !has(n); }),
                     names->end());
    for (auto it = l.enterTo.begin(); it != l.enterTo.end();)
        it = has(it.key()) && has(it.value()) ? std::next(it) : l.enterTo.erase(it);
    return l;
}
