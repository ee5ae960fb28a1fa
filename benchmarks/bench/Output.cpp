/*
 * Prints a child's figures to standard output, flushed line by line so that their arrival can be
 * timed; mark() then blocks until a line comes back.
 */
#include "bench/Output.h"

#include <iostream>

using namespace Qt::StringLiterals;

namespace bench {

void say(const QString &name, const QVariant &value)
{
    std::cout << qPrintable(name) << ' ' << qPrintable(value.toString()) << std::endl;
}

void sayMs(const QString &name, const QElapsedTimer &timer)
{
    say(name, double(timer.nsecsElapsed()) / 1e6);
}

void mark(const QString &name)
{
    say(u"mark"_s, name);
    std::string answer;
    std::getline(std::cin, answer);
}

} // namespace bench
