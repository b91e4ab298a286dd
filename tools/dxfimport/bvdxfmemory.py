"""The importer's memory limit, and failures at it told as such.

Short of memory, Python and ezdxf fail in many ways (a MemoryError, an ENOMEM OSError, a
SystemError from C code that lost the error, an interpreter that spins on allocations that keep
failing). So the importer stops on its own when it comes within an eighth of its address-space
limit, checked at each step of its progress, and any failure that happens that near the limit
is reported as the limit. Imported first: its hooks also cover the imports after it.
"""
import os
import resource
import sys

MEMORY_LINE = "error the drawing needs more memory than the importer may use"

_LIMIT = resource.getrlimit(resource.RLIMIT_AS)[0]
_PAGE = os.sysconf("SC_PAGE_SIZE")


def _margin_reached(size):
    return _LIMIT != resource.RLIM_INFINITY and size >= _LIMIT - _LIMIT // 8


def at_memory_limit():
    """True when the process's peak address space came within an eighth of the limit."""
    if _LIMIT == resource.RLIM_INFINITY:
        return False
    try:
        with open("/proc/self/status", encoding="ascii") as status:
            for line in status:
                if line.startswith("VmPeak:"):
                    return _margin_reached(int(line.split()[1]) * 1024)
    except (OSError, ValueError, MemoryError):
        pass
    return False


def check():
    """Raises MemoryError once the address space is within an eighth of the limit."""
    if _LIMIT == resource.RLIM_INFINITY:
        return
    try:
        with open("/proc/self/statm", encoding="ascii") as statm:
            size = int(statm.read().split()[0]) * _PAGE
    except (OSError, ValueError, IndexError):
        return
    if _margin_reached(size):
        raise MemoryError("within an eighth of the importer's memory limit")


def is_memory_failure(error):
    return isinstance(error, MemoryError) or at_memory_limit()


def _report_uncaught(kind, error, trace):
    if issubclass(kind, MemoryError) or at_memory_limit():
        sys.stderr.write(MEMORY_LINE + "\n")
        sys.stderr.flush()
        sys.exit(2)
    sys.__excepthook__(kind, error, trace)


sys.excepthook = _report_uncaught
# Short of memory, the clean-up of a half-made object can fail too; its report, cut short in
# the middle of a line, would spoil the one line the viewer reads.
sys.unraisablehook = lambda _unraisable: None
