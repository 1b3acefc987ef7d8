# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026-2027 The Quelo developers
# Runs qmllint (its import warnings only) over one floor's QML files and fails when one of them
# imports a Quelo module it cannot see from its floor or names a type that none of its imports
# has. Qt's own modules' warnings (a missing qmltypes file of a Debian package) do not count.
#   cmake -DQMLLINT=<qmllint> -DARGS=<arguments;...> -DSTAMP=<file> -P CheckQmlFloor.cmake
execute_process(COMMAND ${QMLLINT} ${ARGS} OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REPLACE "\n" ";" lines "${out}")
set(faults)
foreach(line IN LISTS lines)
    if(line MATCHES "Failed to import Quelo[. ]|importing module \"Quelo[.\"]| was not found\\.")
        list(APPEND faults "${line}")
    endif()
endforeach()
if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "A QML file uses a floor above its own, or a type it does not import:\n${report}")
endif()
file(TOUCH ${STAMP})
