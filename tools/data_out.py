"""Where the asset generators write: this repository's data folder, or the folder named by the
environment variable ISLEBORN_DATA_OUT (the generated-assets test writes into a scratch folder
there and compares the result with the files in data/).

Inputs a generator keeps in its own output (the levelled sound volumes) are always read from
this repository's data folder, so a scratch run reproduces the committed files.
"""
import os

REPO_DATA = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data")


def data_root():
    return os.environ.get("ISLEBORN_DATA_OUT") or REPO_DATA


def data_dir(*parts):
    """The output folder data/<parts...>, created if missing."""
    path = os.path.join(data_root(), *parts)
    os.makedirs(path, exist_ok=True)
    return path


def data_file(*parts):
    """The output file data/<parts...>; its folder is created if missing."""
    return os.path.join(data_dir(*parts[:-1]), parts[-1])
